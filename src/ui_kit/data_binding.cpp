/*
 * Listens to one model at a time and passes on only the values of the bound property. Each goes to
 * Show, which the subclasses define; once it is accepted, the binding pulses its own Scaler and
 * flashes the companion text.
 */
#include "ui_kit/data_binding.h"

#include "engine/base/log.h"
#include "engine/text/localization.h"
#include "ui_kit/fader.h"
#include "ui_kit/scaler.h"

namespace bw {

void DataBinding::SetCompanionText(Text& text, Color flashColor) {
  _companionText = &text;
  _flashColor = flashColor;
  if (!text.Object().Get<Fader>()) text.Object().Add<Fader>();
  if (!text.Object().Get<Scaler>()) text.Object().Add<Scaler>();
}

void DataBinding::Bind(const Trackable* model, IPropertyChangeNotifier* notifier) {
  // Binding the same model again leaves the running subscription alone.
  if (model == _source) return;
  _subscription.Cancel();
  _source = model;
  if (notifier)
    _subscription = notifier->PropertyChanged.Subscribe(this, &DataBinding::OnSourcePropertyChanged);
}

void DataBinding::OnSourcePropertyChanged(std::string_view propertyName, const std::any& value) {
  if (propertyName != _propertyName) return;
  if (!Show(value)) {
    return Log::Error("Source value is not the correct type. Received: {}, Expected: {}", value.type().name(),
                      ExpectedType().name());
  }
  if (auto* scaler = Object().Get<Scaler>()) scaler->Pulse();
  // The flash is a routine of this component, so it is left out while the binding is inactive,
  // though Show has already taken the value.
  if (_companionText && IsActiveAndEnabled()) FlashCompanion();
}

void DataBinding::FlashCompanion() {
  constexpr float kFlashTime = 0.28F;
  Fader& fader = *_companionText->Object().Get<Fader>();
  // A colour cycle writes the same tint every frame, and a flash would fight with it.
  if (fader.IsColorFading()) return;
  _companionText->Object().Get<Scaler>()->Pulse();
  StartRoutine(fader.DoColorLerp(kFlashTime, _flashColor, kWhite));
}

bool TextBinding::Show(const std::any& value) {
  std::string text;
  // The casts match exact types: a long or a const char* fails both and is refused, while an empty
  // value passes and shows as empty text.
  if (const int* number = std::any_cast<int>(&value)) {
    text = FormatNumber(*number);
  } else if (const auto* string = std::any_cast<std::string>(&value)) {
    text = *string;
  } else if (value.has_value()) {
    return false;
  }
  if (auto* label = Object().Get<Text>()) label->SetText(_textIsLocKey ? Localize(text) : EscapeMarkup(text));
  return true;
}

}  // namespace bw
