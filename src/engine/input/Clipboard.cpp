/*
 * Reading and writing each use the backend's function if it is set and `privateText` if not; text
 * is repaired when read, not when stored.
 */
#include "engine/input/Clipboard.h"

#include "engine/core/Text.h"

namespace ringpath::engine {

std::string Clipboard::GetText()
{
    const Clipboard& clipboard = Get();
    return Text::Repair(clipboard.backend.read ? clipboard.backend.read() : clipboard.privateText);
}

void Clipboard::SetText(std::string text)
{
    Clipboard& clipboard = Get();
    if (clipboard.backend.write)
        clipboard.backend.write(text);
    else
        clipboard.privateText = std::move(text);
}

} // namespace ringpath::engine
