/*
 * Gathers window events into one pending input and hands it over once a frame. Key and pad presses
 * first pass a tracker that tells a new press from a repeat, and those that count become commands
 * or counts in the pending input. The mouse keeps its own state, which is read only when the frame
 * is finished. What is held lives in the trackers and outlasts the frame, while the pending input
 * starts empty each time.
 */
#include "app/loop/InputTranslator.h"

namespace veltrisa {

void InputTranslator::take(const WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    const bool left = event.button == WindowEvent::Button::Left;
    switch (event.kind) {
        case Kind::CloseRequested: pending_.closeRequested = true; break;
        case Kind::KeyPressed: keyPressed(event.key); break;
        case Kind::KeyReleased: keys_.released(event.key); break;
        case Kind::PadButtonPressed: padButtonPressed(event.pad, event.padButton); break;
        case Kind::PadButtonReleased: pads_.buttonReleased(event.pad, event.padButton); break;
        case Kind::PadDirection: pads_.pointed(event.pad, event.padSource, event.x, event.y, pending_); break;
        case Kind::PadDisconnected: pads_.disconnected(event.pad); break;
        case Kind::PointerMoved: mouse_.pointerMoved(event.x, event.y); break;
        case Kind::ButtonPressed:
            // Another button's event is dropped whole, so its position does not move the pointer
            // either.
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
        case Kind::FocusLost:
            // Only held state is let go here: commands already in pending_ still reach the next
            // frame.
            mouse_.focusLost();
            keys_.letGoOfAll();
            pads_.letGoOfAll();
            break;
        case Kind::FocusGained: break;
    }
}

void InputTranslator::keyPressed(WindowEvent::Key key) {
    using Key = WindowEvent::Key;
    // Whether this is a new press and not the system's repeat of a held key.
    const bool fresh = keys_.pressed(key);
    switch (key) {
        // A new world with any modifier held, or none, repeats included, as
        // F5 always did; N is the same on every backend, where F5 may be
        // taken (a browser reloads the page).
        case Key::F5:
        case Key::N: ++pending_.newWorldKeyPresses; break;
        case Key::Up: pending_.addCommand(PlayerCommand::Up); break;
        case Key::Right: pending_.addCommand(PlayerCommand::Right); break;
        case Key::Down: pending_.addCommand(PlayerCommand::Down); break;
        case Key::Left: pending_.addCommand(PlayerCommand::Left); break;
        case Key::Enter:
        case Key::Space:
            if (fresh) {
                pending_.addCommand(PlayerCommand::Press);
            }
            break;
        case Key::Escape:
            if (fresh) {
                pending_.addCommand(PlayerCommand::Cancel);
            }
            break;
        case Key::Digit1:
        case Key::Digit2:
        case Key::Digit3:
        case Key::Digit4:
        case Key::Digit5:
            if (fresh) {
                // With Digit3 two past Digit1, button is 2 and the command is PanelButton1 + 2.
                // This needs both enums to keep their five values in the same unbroken order.
                const int button = static_cast<int>(key) - static_cast<int>(Key::Digit1);
                pending_.addCommand(static_cast<PlayerCommand>(static_cast<int>(PlayerCommand::PanelButton1) + button));
            }
            break;
        case Key::Other: break;
    }
}

void InputTranslator::padButtonPressed(std::uint8_t pad, WindowEvent::PadButton button) {
    using PadButton = WindowEvent::PadButton;
    // False for a repeat or an unknown pad, so a held Select does not ask for world after world.
    if (!pads_.buttonPressed(pad, button)) {
        return;
    }
    switch (button) {
        case PadButton::South: pending_.addCommand(PlayerCommand::Press); break;
        case PadButton::East: pending_.addCommand(PlayerCommand::Cancel); break;
        case PadButton::LeftShoulder: pending_.addCommand(PlayerCommand::FocusPrevious); break;
        case PadButton::RightShoulder: pending_.addCommand(PlayerCommand::FocusNext); break;
        // Back or View: a button nobody presses by habit, unlike Start.
        case PadButton::Select: ++pending_.newWorldKeyPresses; break;
        case PadButton::West:
        case PadButton::North:
        case PadButton::Start:
        case PadButton::Other: break;
    }
}

FrameInput InputTranslator::finishFrame() {
    // Done before the copy, so repeats go out with this frame, after the commands its events gave.
    // A direction taken this frame goes from age -1 to 0 here, so its first repeat comes 18 frames
    // later.
    pads_.addRepeats(pending_);
    FrameInput input = pending_;
    input.leftButtonDown = mouse_.leftDownThisFrame();
    input.mouseX = mouse_.x();
    input.mouseY = mouse_.y();
    // Must follow the reading of the level, or a tap pressed and released between two frames would
    // be lost.
    mouse_.frameDone();
    pending_ = FrameInput{};
    return input;
}

}  // namespace veltrisa
