#pragma once
// A one-line text entry. A click (or a menu's press) gives it the keyboard: typed text goes in
// at a blinking caret, Backspace/Delete/Left/Right/Home/End edit, Enter (or the pad's A)
// confirms and Escape (or the pad's B) cancels back to the text it had. While it edits, the
// input layer keeps keys from the game (Input::setTextInput). A click elsewhere cancels.
#include "platform/ui/TextEdit.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIEventTarget.h"
#include "platform/ui/UISelectable.h"
#include "platform/ui/UIText.h"

#include <string>
#include <vector>

namespace wr {

class UITextField : public UISelectable {
  public:
    static constexpr double kBlinkSeconds = 0.5; ///< caret shown, then hidden, this long
    static constexpr const char* kCaret = "|";
    /// Stands in for the caret while it blinks off: about as wide, so the text never shifts.
    static constexpr const char* kCaretOff = " ";

    std::string text;                            ///< the confirmed text
    int maxLength = 32;                          ///< code points; 0: no limit
    Color selectionColor = Color::hex(0xF6B93B); ///< the text's colour while all of it is selected
    Ref<UIText> textComponent;                   ///< shows the text; default: the first in children
    std::vector<UIEventTarget> onSubmitTargets;  ///< bound operations get the confirmed text
    UIEvent<const std::string&> onSubmit;        ///< after Enter, with the new text
    UIEvent<> onCancel;                          ///< after Escape or a click elsewhere

    /// Starts editing (the caret at the end); another field that was editing is cancelled.
    void focus();
    /// While editing, selects the whole text (typing replaces it); shown in `selectionColor`.
    void selectAll();
    /// Ends the edit keeping the edited text, then runs the submit handlers.
    void confirm();
    /// Ends the edit with the text it had before, then runs the cancel handlers.
    void cancel();
    bool editing() const { return editing_; }
    /// The text being edited (the confirmed text when not editing).
    const std::string& editedText() const { return editing_ ? edit_.text : text; }
    /// The field that has the keyboard, or nullptr.
    static UITextField* editingField();
    /// What the label shows now: the edited text with the caret while it blinks on.
    std::string shownText() const;

    void pointerClick(const UiPointer&) override { focus(); }
    bool scriptedClick() override;
    void onUpdate() override;
    void onDisable() override;
    void onDestroy() override;

    static void reflect(TypeBuilder<UITextField>& t) {
        reflectSelectable(t);
        t.field("text", &UITextField::text)
            .field("maxLength", &UITextField::maxLength)
            .field("textComponent", &UITextField::textComponent)
            .field("selectionColor", &UITextField::selectionColor)
            .field("onSubmit", &UITextField::onSubmitTargets);
    }

  private:
    void stopEditing();
    void applyEditKeys();
    void showText();
    TextEdit edit_;
    bool editing_ = false;
    bool tinted_ = false; ///< the label shows `selectionColor`; `labelColor_` is its own
    Color labelColor_;
    long focusFrame_ = -1;
    double blinkStart_ = 0;
};

} // namespace wr
