#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Store.h"

#include <string>

namespace ringpath::engine {

/// Text that is copied and pasted. It is private to this launch unless a window connects the desktop's clipboard.
class Clipboard {
public:
    struct Backend {
        Callback<std::string()> read;
        Callback<void(const std::string&)> write;
    };

    /// Always valid UTF-8, whatever another program put there.
    static std::string GetText();
    static void SetText(std::string text);

    static void SetBackend(Backend backend) { Get().backend = std::move(backend); }

private:
    static Clipboard& Get() { return Store::Get<Clipboard>(); }

    Backend backend;
    std::string privateText;
};

} // namespace ringpath::engine
