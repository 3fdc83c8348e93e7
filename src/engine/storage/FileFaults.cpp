#include "engine/storage/FileFaults.h"

#include "engine/core/Error.h"

namespace ringpath::engine {
namespace {

// Not in the store: a bad disk stays bad while the game quits and is launched again. Its owner's scope clears it.
FileFaults* active = nullptr;

} // namespace

FileFaults::FileFaults(Plan plan) : plan(plan)
{
    Require(!active, "only one plan of file faults can be in force");
    active = this;
}

FileFaults::~FileFaults()
{
    active = nullptr;
}

FileFaults::Verdict FileFaults::Judge(FileOperation operation)
{
    if (!active)
        return Verdict::Proceed;

    Plan& plan = active->plan;
    const bool shortens = plan.mode == Mode::ShortWrites;
    const FileOperation target = shortens ? FileOperation::Write : plan.only.value_or(operation);
    const bool isSpent = plan.mode == Mode::Once && active->hasStruck;
    if (operation != target || isSpent || plan.skip-- > 0)
        return Verdict::Proceed;

    active->hasStruck = true;
    return shortens ? Verdict::Shorten : Verdict::Fail;
}

} // namespace ringpath::engine
