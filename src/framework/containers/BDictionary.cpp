/*
 * Keeps the wording and throwing of position errors out of the dictionary's templates.
 */
#include "framework/containers/BDictionary.h"

#include <fmt/format.h>

namespace ringpath::framework::detail {

void ThrowPositionOutside(int index, int count)
{
    throw Error(fmt::format("position {} is outside the {} entries", index, count));
}

} // namespace ringpath::framework::detail
