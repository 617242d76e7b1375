/*
 * Copies the text to the clipboard and names the image's path in a message box.
 */
#include "menus/share_sheet.h"

#include "engine/engine.h"
#include "engine/text/localization.h"
#include "ui_kit/message_box.h"

namespace bw {

void ShareSheet::Share(std::string_view text, const std::filesystem::path& image) {
  Engine::Current().SetClipboard(text);
  // Escaping keeps characters in the path from being read as markup.
  MessageBox::Show({.title = Localize("Share"),
                    .message = Localize("Share Message", EscapeMarkup(image.string())),
                    .icon = Sprites::Get("icons/share")});
}

}  // namespace bw
