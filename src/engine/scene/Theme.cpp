/*
 * Resolves a token by running content substitution on a bare `$token` value.
 */
#include "engine/scene/Theme.h"

#include "engine/scene/content/Substitution.h"

namespace ringpath::engine {

Data Theme::Lookup(std::string_view token)
{
    return Substitute(Data::Bare(fmt::format("${}", token)), Data::Map());
}

} // namespace ringpath::engine
