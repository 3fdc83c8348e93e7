#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Store.h"

#include <string>

namespace ringpath::engine {

/// Opens links with the desktop's programs. Without a window it opens nothing. A link may hold a key, so none is
/// logged.
class Links {
public:
    using Backend = Callback<bool(const std::string&)>;

    /// False when it was not opened.
    static bool Open(const std::string& link)
    {
        const Backend& open = Store::Get<Links>().backend;
        return open && open(link);
    }

    static void SetBackend(Backend backend) { Store::Get<Links>().backend = std::move(backend); }

private:
    Backend backend;
};

} // namespace ringpath::engine
