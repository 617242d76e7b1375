#pragma once

#include <any>
#include <typeinfo>

#include "engine/ui/text.h"

namespace bw {

// A model that announces each change of its named properties.
class IPropertyChangeNotifier {
 public:
  virtual ~IPropertyChangeNotifier() = default;

  // The property's name and its new value, whose type must be exactly the one its bindings expect.
  Event<std::string_view, const std::any&> PropertyChanged;
};

// Shows one property of a model. It pulses the Scaler on its object, if there is one, with every value.
// It keeps listening while it is hidden.
class DataBinding : public Component {
 public:
  explicit DataBinding(std::string propertyName) : _propertyName(std::move(propertyName)) {}

  // Values arrive when the model next reports them. Null unbinds.
  template <typename Model>
  void SetSource(Model* source) {
    Bind(source, source);
  }
  void SetSource(std::nullptr_t) { Bind(nullptr, nullptr); }

  // Points every binding on and below `parent` at the model.
  template <typename Model>
  static void SetSourceInChildren(const SceneObject& parent, Model* source) {
    if (!source) return;
    for (DataBinding* binding : parent.GetAllInChildren<DataBinding>()) binding->SetSource(source);
  }

  // A text that flashes and pulses with every value. It is given a Fader and a Scaler if it has none.
  void SetCompanionText(Text& text, Color flashColor = kRed);

 protected:
  // False when the value has the wrong type.
  virtual bool Show(const std::any& value) = 0;
  virtual const std::type_info& ExpectedType() const = 0;

 private:
  void Bind(const Trackable* model, IPropertyChangeNotifier* notifier);
  void OnSourcePropertyChanged(std::string_view propertyName, const std::any& value);
  void FlashCompanion();

  std::string _propertyName;
  Ref<const Trackable> _source;
  Subscription _subscription;
  Text* _companionText = nullptr;
  Color _flashColor = kRed;
};

// Hands each value, which must be a T, to a function: the views are widgets themselves.
template <typename T>
class DataBindingOf : public DataBinding {
 public:
  DataBindingOf(std::string propertyName, std::function<void(const T&)> setTargetValue)
      : DataBinding(std::move(propertyName)), _setTargetValue(std::move(setTargetValue)) {}

 private:
  bool Show(const std::any& value) override {
    const T* typed = std::any_cast<T>(&value);
    if (typed) _setTargetValue(*typed);
    return typed != nullptr;
  }
  const std::type_info& ExpectedType() const override { return typeid(T); }

  std::function<void(const T&)> _setTargetValue;
};

// Shows an int or a string, never as mark-up, in the Text on its object.
class TextBinding : public DataBinding {
 public:
  explicit TextBinding(std::string propertyName, bool textIsLocKey = false)
      : DataBinding(std::move(propertyName)), _textIsLocKey(textIsLocKey) {}

 private:
  bool Show(const std::any& value) override;
  const std::type_info& ExpectedType() const override { return typeid(std::string); }

  bool _textIsLocKey;
};

}  // namespace bw
