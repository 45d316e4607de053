#include "GlDrawCallCounter.h"

#include <dlfcn.h>

#include <cstring>

// SFML 2 calls glDrawArrays by name, so the program's own glDrawArrays,
// exported, is found before the GL library's. SFML 3 opens the GL library
// itself and looks its functions up, with dlsym and then through
// glXGetProcAddress(ARB): the program's own dlsym answers those lookups
// with the counting function, which then calls what the library gave.

namespace {

using DrawArrays = void (*)(unsigned, int, int);
using GlFunction = void (*)();
using ProcAddress = GlFunction (*)(const unsigned char*);
using Dlsym = void* (*)(void*, const char*);

std::uint64_t drawCalls = 0;
DrawArrays realDrawArrays = nullptr;
ProcAddress realGetProcAddress = nullptr;
ProcAddress realGetProcAddressArb = nullptr;

template <typename To, typename From>
To pointerCast(From from) {
    static_assert(sizeof(To) == sizeof(From), "function and data pointers differ in size");
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

Dlsym realDlsym() {
    static const Dlsym real = [] {
        void* found = dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34");
        if (found == nullptr) {
            found = dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5");
        }
        return pointerCast<Dlsym>(found);
    }();
    return real;
}

void countedDrawArrays(unsigned mode, int first, int count) {
    ++drawCalls;
    if (realDrawArrays != nullptr) {
        realDrawArrays(mode, first, count);
    }
}

bool named(const char* name, const char* wanted) { return std::strcmp(name, wanted) == 0; }

GlFunction countingGetProcAddress(const unsigned char* name);
GlFunction countingGetProcAddressArb(const unsigned char* name);

// What the GL library gives for `name`, the counting stand-ins for
// glDrawArrays and for the lookups themselves (which may look each other up).
GlFunction standIn(const char* name, GlFunction found) {
    if (found == nullptr) {
        return found;
    }
    if (named(name, "glDrawArrays")) {
        realDrawArrays = pointerCast<DrawArrays>(found);
        return pointerCast<GlFunction>(&countedDrawArrays);
    }
    if (named(name, "glXGetProcAddress")) {
        realGetProcAddress = pointerCast<ProcAddress>(found);
        return pointerCast<GlFunction>(&countingGetProcAddress);
    }
    if (named(name, "glXGetProcAddressARB")) {
        realGetProcAddressArb = pointerCast<ProcAddress>(found);
        return pointerCast<GlFunction>(&countingGetProcAddressArb);
    }
    return found;
}

GlFunction countingGetProcAddress(const unsigned char* name) {
    const char* text = reinterpret_cast<const char*>(name);
    return standIn(text, realGetProcAddress != nullptr ? realGetProcAddress(name) : nullptr);
}

GlFunction countingGetProcAddressArb(const unsigned char* name) {
    const char* text = reinterpret_cast<const char*>(name);
    return standIn(text, realGetProcAddressArb != nullptr ? realGetProcAddressArb(name) : nullptr);
}

}  // namespace

extern "C" void glDrawArrays(unsigned mode, int first, int count) {
    if (realDrawArrays == nullptr) {
        realDrawArrays = pointerCast<DrawArrays>(realDlsym()(RTLD_NEXT, "glDrawArrays"));
    }
    countedDrawArrays(mode, first, count);
}

extern "C" void* dlsym(void* handle, const char* name) {
    return pointerCast<void*>(standIn(name, pointerCast<GlFunction>(realDlsym()(handle, name))));
}

namespace veltrisa::bench {

std::uint64_t glDrawCallCount() { return drawCalls; }

}  // namespace veltrisa::bench
