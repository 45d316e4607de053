#include "app/loop/InputTranslator.h"

namespace veltrisa {

void InputTranslator::take(const WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    const bool left = event.button == WindowEvent::Button::Left;
    switch (event.kind) {
        case Kind::CloseRequested: closeRequested_ = true; break;
        case Kind::KeyPressed:
            // F5 makes a new world with any modifier held, or none.
            if (event.key == WindowEvent::Key::F5) {
                ++newWorldKeyPresses_;
            }
            break;
        case Kind::PointerMoved: mouse_.pointerMoved(event.x, event.y); break;
        case Kind::ButtonPressed:
            if (left) {
                mouse_.leftPressed(event.x, event.y);
            }
            break;
        case Kind::ButtonReleased:
            if (left) {
                mouse_.leftReleased(event.x, event.y);
            }
            break;
        case Kind::ButtonCancelled:
            if (left) {
                mouse_.leftCancelled();
            }
            break;
        case Kind::FocusLost: mouse_.focusLost(); break;
        case Kind::FocusGained:
        case Kind::KeyReleased:
        case Kind::PadButtonPressed:
        case Kind::PadButtonReleased:
        case Kind::PadDirection:
        case Kind::PadDisconnected: break;
    }
}

FrameInput InputTranslator::finishFrame() {
    FrameInput input;
    input.leftButtonDown = mouse_.leftDownThisFrame();
    input.mouseX = mouse_.x();
    input.mouseY = mouse_.y();
    input.closeRequested = closeRequested_;
    input.newWorldKeyPresses = newWorldKeyPresses_;
    mouse_.frameDone();
    closeRequested_ = false;
    newWorldKeyPresses_ = 0;
    return input;
}

}  // namespace veltrisa
