// The browser platform: the page's canvas is the window, drawn through
// WebGL 2; the page's pointer, keys and focus become the game's events; the
// browser's animation frames run the game's frames.
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <malloc.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <optional>

#include "platform/CrownClock.h"
#include "platform/FramePacer.h"
#include "platform/FrameStep.h"
#include "platform/PlatformPort.h"
#include "platform/RgbaImage.h"
#include "platform/web/PageInput.h"
#include "platform/web/PageTwin.h"
#include "platform/web/WebCanvas.h"

namespace veltrisa {

namespace {

constexpr const char* CanvasSelector = "#canvas";
constexpr const char* GameSelector = "#game";

// The page's size in device pixels, which is what the game's pixels must
// cover whole.
EM_JS(int, pageDeviceWidth, (), { return Math.round(window.innerWidth * (window.devicePixelRatio || 1)); });
EM_JS(int, pageDeviceHeight, (), { return Math.round(window.innerHeight * (window.devicePixelRatio || 1)); });

// Pointer events cover the mouse, touch and a pen alike; html5.h has none,
// so the listeners are the page's own. They hand every pointer event to the
// game as it is, with where it lies on the canvas and the canvas's shown
// size, whatever CSS made it; the game says which are its own (PagePointer).
// Those the browser does not act on, and a press captures the pointer, so
// that a drag leaving the canvas still reports where it is and its release.
// The page neither scrolls nor zooms under a finger (the canvas's CSS says
// touch-action: none) and shows no menu on a right-click. A press gives the
// game the keyboard, as a click on a window does (kept from the browser, it
// would not move the focus by itself).
EM_JS(void, listenToPagePointer, (), {
    var canvas = Module["canvas"];
    var game = document.getElementById("game");
    var types = [ "pointerdown", "pointermove", "pointerup", "pointercancel", "lostpointercapture" ];
    function forward(e) {
        var shown = canvas.getBoundingClientRect();
        if (_veltrisa_web_pointer(types.indexOf(e.type), e.pointerId, e.isPrimary, e.buttons, e.clientX - shown.left,
                                  e.clientY - shown.top, shown.width, shown.height)) {
            e.preventDefault();
            if (e.type == "pointerdown") {
                canvas.setPointerCapture(e.pointerId);
                if (!game.contains(document.activeElement)) canvas.focus({preventScroll : true});
            }
        }
    }
    function noMenu(e) { e.preventDefault(); }
    for (var i = 0; i < types.length; ++i) canvas.addEventListener(types[i], forward);
    canvas.addEventListener("contextmenu", noMenu);
});

// The game is the canvas and its text twin beside it (#game, index.html):
// it takes keys only while the focus is in it, so that the page's controls
// and a screen reader's keys keep theirs. The focus going elsewhere in the
// page lets go of what was held, as leaving the page does.
EM_JS(void, listenToGameFocus, (), {
    var game = document.getElementById("game");
    function left(e) {
        if (e.relatedTarget == null || !game.contains(e.relatedTarget)) _veltrisa_web_game_left();
    }
    game.addEventListener("focusout", left);
});

// The controllers, looked at once an animation frame (the Gamepad API
// sends no events for buttons and sticks): each pad of the standard mapping
// is handed to the game when it looks other than last time, and one gone
// from the list as not connected. They count while the page is shown and
// the focus is in the game or nowhere (a player with a controller alone
// never moves it); on the page's own controls they are not the game's.
EM_JS(void, pollPagePads, (), {
    var active = document.activeElement;
    if (!navigator.getGamepads || document.hidden) return;
    if (active != null && active != document.body) {
        if (!document.getElementById("game").contains(active)) return;
    }
    var pads = navigator.getGamepads() || [];
    var seen = Module["veltrisaPadsSeen"] || (Module["veltrisaPadsSeen"] = []);
    for (var index = 0; index < 8; ++index) {
        var pad = pads[index] || {connected : false};
        var look = "";
        var buttons = 0;
        if (pad.connected) {
            if (pad.mapping == "standard") {
                for (var b = 0; b < Math.min(pad.buttons.length, 32); ++b) {
                    if (pad.buttons[b].pressed) buttons |= 1 << b;
                }
                look =
                    buttons + " " + Math.round((pad.axes[0] || 0) * 100) + " " + Math.round((pad.axes[1] || 0) * 100);
            }
        }
        if (look != (seen[index] || "")) {
            seen[index] = look;
            _veltrisa_web_pad(index, look == "" ? 0 : 1, buttons, pad.axes ? pad.axes[0] || 0 : 0,
                              pad.axes ? pad.axes[1] || 0 : 0);
            if (look != "" && Module["veltrisaTwin"]) Module["veltrisaTwin"].follow();
        }
    }
});

// A controller unplugged is let go of at once, wherever the focus is.
EM_JS(void, listenToPadsGone, (), {
    window.addEventListener(
        "gamepaddisconnected", function(e) {
            var seen = Module["veltrisaPadsSeen"];
            if (e.gamepad.index < 8 && seen && seen[e.gamepad.index]) {
                seen[e.gamepad.index] = "";
                _veltrisa_web_pad(e.gamepad.index, 0, 0, 0, 0);
            }
        });
});

// The game has started and runs its frames from here on; a start that ends
// before this is a failed one, said in the page.
EM_JS(void, tellPageFramesBegin, (), {
    if (Module["veltrisaFramesBegin"]) Module["veltrisaFramesBegin"]();
});

// Seconds from the browser's monotonic clock (performance.now), counted
// from when the port was made.
class PageClock final : public CrownClock {
public:
    double seconds() const override { return (emscripten_get_now() - start_) / 1000.0; }

private:
    const double start_ = emscripten_get_now();
};

// How many game frames have run, and how long the last ones took to run and
// draw, for the figures script and the browser tests; a fixed ring, so
// keeping it allocates nothing.
class FrameTimes {
public:
    void add(double milliseconds) {
        times_[count_ % times_.size()] = milliseconds;
        ++count_;
    }
    std::uint32_t count() const { return count_; }
    double ago(std::uint32_t back) const {
        return back < times_.size() && back < count_ ? times_[(count_ - 1 - back) % times_.size()] : -1.0;
    }

private:
    std::array<double, 1024> times_{};
    std::uint32_t count_ = 0;
};

// The game's frames, each timed as it runs and draws.
class TimedFrames final : public FrameClient {
public:
    TimedFrames(FrameClient& client, FrameTimes& times) : client_(&client), times_(&times) {}

    void take(const WindowEvent& event) override { client_->take(event); }

    bool runAndDrawFrame(Canvas& canvas) override {
        const double start = emscripten_get_now();
        const bool going = client_->runAndDrawFrame(canvas);
        times_->add(emscripten_get_now() - start);
        return going;
    }

    const ScreenText* screenText() const override { return client_->screenText(); }

private:
    FrameClient* client_;
    FrameTimes* times_;
};

class WebPort;
WebPort* thePort = nullptr;

class WebPort final : public Port, private FramePresenter {
public:
    // The context is the page's own, made before the program came: asking
    // the canvas for one again hands back that same context, so its
    // attributes are written once, in the page (index.html), and only what
    // Emscripten itself reads is said here. The loss and restore handlers
    // come before the context's first use: a context lost while the game
    // loads is waited for, and the game carries on once it is back. The
    // game's shaders are sent at once: the browser compiles them while the
    // game decodes its pictures.
    WebPort() {
        thePort = this;
        EmscriptenWebGLContextAttributes attributes;
        emscripten_webgl_init_context_attributes(&attributes);
        attributes.majorVersion = 2;
        attributes.minorVersion = 0;
        // WebGL 2 itself has all the game draws with. Turning on every
        // extension the browser offers would ask for each in turn, a
        // tenth of a second before the first frame.
        attributes.enableExtensionsByDefault = EM_FALSE;
        context_ = emscripten_webgl_create_context(CanvasSelector, &attributes);
        if (context_ <= 0) {
            return;
        }
        emscripten_set_webglcontextlost_callback(CanvasSelector, this, EM_TRUE, &WebPort::contextLost);
        emscripten_set_webglcontextrestored_callback(CanvasSelector, this, EM_TRUE, &WebPort::contextRestored);
        emscripten_webgl_make_context_current(context_);
        if (emscripten_is_webgl_context_lost(context_) != EM_FALSE) {
            canvas_.contextLost();
        } else {
            canvas_.startProgram();
        }
    }
    ~WebPort() override { thePort = nullptr; }
    WebPort(const WebPort&) = delete;
    WebPort& operator=(const WebPort&) = delete;

    DisplaySize displaySize() override {
        return DisplaySize{static_cast<unsigned>(pageDeviceWidth()), static_cast<unsigned>(pageDeviceHeight())};
    }

    // The page scales the canvas by itself (whole device pixels to a game
    // pixel, counted from devicePixelRatio), so the game asks for none and
    // the drawing buffer is always the game's own size, whatever scale the
    // game asks for.
    int preferredScale() override { return 1; }

    bool openWindow(const WindowSettings& settings, int /*scale*/) override {
        if (context_ <= 0) {
            std::cerr << "veltrisa: this browser offers the page no WebGL 2\n";
            return false;
        }
        framesPerSecond_ = settings.frameRateLimit;
        emscripten_set_canvas_element_size(CanvasSelector, static_cast<int>(settings.width),
                                           static_cast<int>(settings.height));
        // Lost since the shaders were sent, its event not yet come: the
        // canvas waits for the context as it will once the event comes.
        if (emscripten_is_webgl_context_lost(context_) != EM_FALSE) {
            canvas_.contextLost();
        }
        if (!canvas_.start(settings.width, settings.height)) {
            return false;
        }
        listen();
        return true;
    }

    // The page shows its own icon (index.html links the game's).
    void setIcon(const RgbaImage& /*icon*/) override {}

    Canvas& canvas() override { return canvas_; }
    const CrownClock& clock() const override { return clock_; }

    // The browser's animation frames run the game's frames at the game's
    // own pace (FramePacer), whatever the screen's refresh rate; this
    // returns to the browser at once. Everything main made stays: main's
    // stack is never unwound.
    void run(FrameClient& client) override {
        client_ = &client;
        timedClient_.emplace(client, frameTimes_);
        tellPageFramesBegin();
        pacer_ = FramePacer(framesPerSecond_);
        emscripten_request_animation_frame_loop(&WebPort::animationFrame, this);
        emscripten_unwind_to_js_event_loop();
    }

    void take(const WindowEvent& event) {
        if (client_ != nullptr) {
            client_->take(event);
        }
    }

    void takePad(int pad, const web::PagePadState& state) {
        const web::PadEvents events = pads_.read(pad, state);
        for (int i = 0; i < events.count; ++i) {
            take(events.events[i]);
        }
    }

    // The focus went from the game to elsewhere in the page.
    void gameLeft() { leftThePage(); }

    bool takePointer(const web::PagePointerEvent& event) {
        WindowEvent taken;
        if (!pointer_.read(event, taken)) {
            return false;
        }
        take(taken);
        return true;
    }

    const FrameTimes& frameTimes() const { return frameTimes_; }

private:
    // Each animation frame is a pass of the frame loop (runFramesDue).
    static EM_BOOL animationFrame(double milliseconds, void* self) {
        auto& port = *static_cast<WebPort*>(self);
        // The loop is asked for only once the game's client is in place.
        if (!port.timedClient_) return EM_FALSE;
        pollPagePads();
        const bool going = runFramesDue(port.pacer_, milliseconds / 1000.0, *port.timedClient_, port.canvas_, port);
        return going ? EM_TRUE : EM_FALSE;
    }

    // The browser itself shows the canvas after an animation frame that
    // drew on it; one that ran no game frame leaves the canvas untouched,
    // and the page keeps showing the last frame drawn. The text twin beside
    // it follows the last frame drawn.
    void present() override {
        if (const ScreenText* text = client_->screenText()) {
            twin_.show(*text);
        }
    }

    void listen() {
        listenToPagePointer();
        listenToGameFocus();
        listenToPadsGone();
        emscripten_set_keydown_callback(GameSelector, this, EM_TRUE, &WebPort::keyDown);
        emscripten_set_keyup_callback(GameSelector, this, EM_TRUE, &WebPort::keyUp);
        emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebPort::focusChanged);
        emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebPort::focusChanged);
        emscripten_set_visibilitychange_callback(this, EM_TRUE, &WebPort::visibilityChanged);
    }

    // The game's keys, while the focus is in the game: the browser does
    // nothing more with them (Space scrolls nothing, F5 with any modifier
    // or none reloads nothing), and every other key is the browser's. Its
    // own repeats of a held key come as presses, which the game tells from
    // new ones by the release.
    static EM_BOOL keyDown(int /*type*/, const EmscriptenKeyboardEvent* event, void* self) {
        WindowEvent::Modifiers modifiers;
        modifiers.shift = event->shiftKey != 0;
        modifiers.control = event->ctrlKey != 0;
        modifiers.alt = event->altKey != 0;
        modifiers.system = event->metaKey != 0;
        const WindowEvent::Key key = web::pageKey(event->key, event->code, modifiers);
        if (key == WindowEvent::Key::Other) {
            return EM_FALSE;
        }
        static_cast<WebPort*>(self)->take(WindowEvent::keyPressed(key, modifiers));
        return EM_TRUE;
    }

    // A release is the game's whatever is held with it: a modifier pressed
    // while a key is down must not keep the key down for the game.
    static EM_BOOL keyUp(int /*type*/, const EmscriptenKeyboardEvent* event, void* self) {
        const WindowEvent::Key key = web::pageKey(event->key, event->code, WindowEvent::Modifiers{});
        if (key == WindowEvent::Key::Other) {
            return EM_FALSE;
        }
        static_cast<WebPort*>(self)->take(WindowEvent::keyReleased(key));
        return EM_TRUE;
    }

    // Leaving the page (another window, another tab) lets go of the button
    // as losing focus does on the desktop; the page's pointer forgets it
    // too, as its release may never come.
    static EM_BOOL focusChanged(int type, const EmscriptenFocusEvent* /*event*/, void* self) {
        auto& port = *static_cast<WebPort*>(self);
        if (type == EMSCRIPTEN_EVENT_BLUR) {
            port.leftThePage();
        } else {
            port.take(WindowEvent::focusGained());
        }
        return EM_FALSE;
    }

    static EM_BOOL visibilityChanged(int /*type*/, const EmscriptenVisibilityChangeEvent* event, void* self) {
        if (event->hidden != 0) {
            static_cast<WebPort*>(self)->leftThePage();
        }
        return EM_FALSE;
    }

    void leftThePage() {
        pointer_.reset();
        take(WindowEvent::focusLost());
    }

    // Saying the loss is handled (true) is what lets the browser give the
    // context back later.
    static EM_BOOL contextLost(int /*type*/, const void* /*reserved*/, void* self) {
        static_cast<WebPort*>(self)->canvas_.contextLost();
        return EM_TRUE;
    }

    static EM_BOOL contextRestored(int /*type*/, const void* /*reserved*/, void* self) {
        auto& port = *static_cast<WebPort*>(self);
        emscripten_webgl_make_context_current(port.context_);
        if (!port.canvas_.contextRestored()) {
            std::cerr << "veltrisa: the game's WebGL context came back, but its pictures could not be made again\n";
        }
        return EM_TRUE;
    }

    const PageClock clock_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    web::WebCanvas canvas_;
    FrameClient* client_ = nullptr;
    std::optional<TimedFrames> timedClient_;
    web::PagePointer pointer_;
    web::PagePads pads_;
    web::PageTwin twin_;
    unsigned framesPerSecond_ = 0;
    FramePacer pacer_{0};
    FrameTimes frameTimes_;
};

}  // namespace

std::unique_ptr<Port> makePlatformPort() { return std::make_unique<WebPort>(); }

}  // namespace veltrisa

// Called by the page's script, never by the game's code.
extern "C" {

// A pointer event on the canvas, its type numbered as PagePointerEvent's;
// true when it is the game's.
EMSCRIPTEN_KEEPALIVE int veltrisa_web_pointer(int type, int pointerId, int isPrimary, int buttons, double x, double y,
                                              double shownWidth, double shownHeight) {
    using namespace veltrisa;
    if (thePort == nullptr || type < 0 || type > static_cast<int>(web::PagePointerEvent::Type::LostCapture)) {
        return 0;
    }
    web::PagePointerEvent event;
    event.type = static_cast<web::PagePointerEvent::Type>(type);
    event.pointerId = pointerId;
    event.isPrimary = isPrimary != 0;
    event.buttons = buttons;
    event.x = x;
    event.y = y;
    event.shownWidth = shownWidth;
    event.shownHeight = shownHeight;
    return thePort->takePointer(event) ? 1 : 0;
}

// A controller as the page saw it at this animation frame (PagePadState).
EMSCRIPTEN_KEEPALIVE void veltrisa_web_pad(int pad, int connected, std::uint32_t buttons, double stickX,
                                           double stickY) {
    using namespace veltrisa;
    if (thePort != nullptr) {
        web::PagePadState state;
        state.connected = connected != 0;
        state.buttons = buttons;
        state.stickX = stickX;
        state.stickY = stickY;
        thePort->takePad(pad, state);
    }
}

// One of the twin's panel buttons (0 to 4) pressed by a screen reader or a
// click: the game's key for that button, pressed and let go.
EMSCRIPTEN_KEEPALIVE void veltrisa_web_panel_button(int index) {
    using namespace veltrisa;
    using Key = WindowEvent::Key;
    constexpr Key Buttons[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5};
    if (thePort != nullptr && index >= 0 && index < static_cast<int>(std::size(Buttons))) {
        thePort->take(WindowEvent::keyPressed(Buttons[index]));
        thePort->take(WindowEvent::keyReleased(Buttons[index]));
    }
}

// The focus left the game for elsewhere in the page.
EMSCRIPTEN_KEEPALIVE void veltrisa_web_game_left() {
    if (veltrisa::thePort != nullptr) {
        veltrisa::thePort->gameLeft();
    }
}

// The page's new-world control: what F5 does, through the same event, so
// that it too does nothing on the title.
EMSCRIPTEN_KEEPALIVE void veltrisa_web_new_world() {
    using namespace veltrisa;
    if (thePort != nullptr) {
        thePort->take(WindowEvent::keyPressed(WindowEvent::Key::F5));
    }
}

// The figures script's view of the frames: how many have run, how long one
// `back` frames ago took to run and draw (in milliseconds), and the bytes
// the game's heap holds, which must not grow from frame to frame.
EMSCRIPTEN_KEEPALIVE std::uint32_t veltrisa_web_frame_count() {
    return veltrisa::thePort != nullptr ? veltrisa::thePort->frameTimes().count() : 0;
}
EMSCRIPTEN_KEEPALIVE double veltrisa_web_frame_milliseconds(std::uint32_t back) {
    return veltrisa::thePort != nullptr ? veltrisa::thePort->frameTimes().ago(back) : -1.0;
}
EMSCRIPTEN_KEEPALIVE std::uint32_t veltrisa_web_heap_bytes() { return static_cast<std::uint32_t>(mallinfo().uordblks); }
}
