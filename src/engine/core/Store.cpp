/*
 * Keeps the release functions as a stack, so that clearing runs them in reverse order.
 */
#include "engine/core/Store.h"

#include <vector>

namespace ringpath::engine {
namespace {

std::vector<void (*)()>& Releases()
{
    static std::vector<void (*)()> releases;
    return releases;
}

} // namespace

void Store::OnClear(void (*release)())
{
    Releases().push_back(release);
}

void Store::Clear()
{
    // Each entry is popped before its call, so values made by a destructor meanwhile are released
    // too.
    while (!Releases().empty()) {
        auto* release = Releases().back();
        Releases().pop_back();
        release();
    }
}

} // namespace ringpath::engine
