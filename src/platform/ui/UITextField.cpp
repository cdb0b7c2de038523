/*
 * Runs the edit session of a text field. One shared slot holds the field being edited, so taking
 * the focus first cancels the previous holder. Keystrokes change only the edit buffer; the
 * confirmed text is replaced on confirm, and every change reaches the label through showText.
 */
#include "platform/ui/UITextField.h"

#include "platform/input/Input.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/ProcessState.h"

#include <cmath>

namespace wr {
namespace {} // namespace

UITextField* UITextField::editingField() {
    return ProcessState::current<UITextField>();
}

void UITextField::focus() {
    if (editing_ || !isInteractable()) return;
    // Must come before text input is switched on below, because the other field switches it off as
    // it stops.
    if (ProcessState::current<UITextField>()) ProcessState::current<UITextField>()->cancel();
    edit_.maxLength = maxLength > 0 ? static_cast<size_t>(maxLength) : 0;
    edit_.reset(text);
    editing_ = true;
    ProcessState::current<UITextField>() = this;
    // Lets onUpdate ignore the mouse press of this same frame, which may have landed on another
    // control that gave the focus.
    focusFrame_ = engine().time().frameCount;
    blinkStart_ = engine().time().unscaledTime;
    Input::setTextInput(true);
    showText();
}

void UITextField::selectAll() {
    if (!editing_) return;
    edit_.selectAll();
    showText();
}

// Also true when the field was already editing; false when it cannot be interacted with.
bool UITextField::scriptedClick() {
    focus();
    return editing_;
}

void UITextField::stopEditing() {
    editing_ = false;
    if (ProcessState::current<UITextField>() == this) {
        ProcessState::current<UITextField>() = nullptr;
        Input::setTextInput(false);
    }
    showText();
}

void UITextField::confirm() {
    if (!editing_) return;
    // Stored before stopEditing, which refreshes the label from the confirmed text.
    text = edit_.text;
    stopEditing();
    // A bound operation may destroy this field, so the reference is tested before onSubmit runs.
    Ref<UITextField> self(this);
    Json j = text;
    invokeTargets(onSubmitTargets, &j, "UITextField " + gameObject().path());
    if (self) onSubmit.invoke(self->text);
}

void UITextField::cancel() {
    if (!editing_) return;
    stopEditing();
    onCancel.invoke();
}

void UITextField::applyEditKeys() {
    for (const std::string& key : Input::editKeysPressed()) {
        std::string name = key == std::string(Input::kPadKeyPrefix) + "a"   ? "Return"
                           : key == std::string(Input::kPadKeyPrefix) + "b" ? "Escape"
                                                                            : key;
        TextEdit::Outcome out = edit_.key(name);
        blinkStart_ = engine().time().unscaledTime; // the caret shows while keys move it
        // Leaving here drops the frame's remaining keys, as the edit is over.
        if (out == TextEdit::Outcome::Confirmed) return confirm();
        if (out == TextEdit::Outcome::Cancelled) return cancel();
    }
}

void UITextField::onUpdate() {
    if (!editing_) return;
    long frame = engine().time().frameCount;
    if (frame != focusFrame_ && Input::GetMouseButtonDown(0) && !isHovered()) return cancel();
    if (!Input::textTyped().empty()) {
        // Typed text goes in before the keys, so letters arriving in the same frame as Return are
        // part of the confirmed text.
        edit_.type(Input::textTyped());
        blinkStart_ = engine().time().unscaledTime;
    }
    applyEditKeys();
    showText();
}

std::string UITextField::shownText() const {
    if (!editing_) return text;
    if (edit_.allSelected) return edit_.text; // no caret: the colour shows the selection
    double t = engine().time().unscaledTime - blinkStart_;
    // At 0.7 s the caret is hidden, at 1.2 s (0.2 into the next cycle) it shows again.
    bool caretOn = std::fmod(t, 2 * kBlinkSeconds) < kBlinkSeconds;
    return edit_.text.substr(0, edit_.caret) + (caretOn ? kCaret : kCaretOff) +
           edit_.text.substr(edit_.caret);
}

void UITextField::showText() {
    if (!textComponent) textComponent.reset(gameObject().getComponentInChildren<UIText>());
    if (!textComponent) return;
    textComponent->text = shownText();
    bool selected = editing_ && edit_.allSelected;
    // Saved only on entering the selected state; later the label already has the selection colour.
    if (selected && !tinted_) labelColor_ = textComponent->color;
    if (selected != tinted_) textComponent->color = selected ? selectionColor : labelColor_;
    tinted_ = selected;
}

void UITextField::onDisable() {
    UISelectable::onDisable();
    cancel();
}

void UITextField::onDestroy() {
    // Clears the slot so that it does not keep pointing to a destroyed field; the cancel handlers
    // do not run here.
    if (ProcessState::current<UITextField>() == this) {
        ProcessState::current<UITextField>() = nullptr;
        Input::setTextInput(false);
    }
    UISelectable::onDestroy();
}

WR_REGISTER_COMPONENT(UITextField);

} // namespace wr
