#pragma once

#include <string>
#include <vector>

namespace ringpath {

/// What a test does in a window manager's place, on an X display. Apart, so that Xlib's macros stay out of the tests.
class WindowManager {
public:
    /// The top-level windows that are shown and whose titles hold the text, from the bottom of the stack up; none
    /// while the display cannot be reached. Unlike xdotool, it reads a title in UTF-8 whatever the locale.
    static std::vector<unsigned long> Shown(const std::string& display, const std::string& inTitle);
    /// What a close button sends: the request to close, which the program may answer as it likes.
    static void AskToClose(const std::string& display, unsigned long window);
};

} // namespace ringpath
