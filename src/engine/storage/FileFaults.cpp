/*
 * Decides whether a file operation proceeds, is cut short or fails, by the one plan in force. The
 * constructor makes its object the `active` one and the destructor withdraws it; in between,
 * `Judge` uses up `skip` and records the first strike. `ErrorOf` changes nothing and only picks
 * the error code to report.
 */
#include "engine/storage/FileFaults.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <array>
#include <cerrno>

namespace ringpath::engine {
namespace {

// Not in the store: a bad disk stays bad while the game quits and is launched again. Its owner's scope clears it.
FileFaults* active = nullptr;

// Flushing and closing are not listed, so they proceed under `ReadOnly`.
bool Changes(FileOperation operation)
{
    constexpr std::array changing{FileOperation::CreateFolder, FileOperation::Create, FileOperation::Write,
                                  FileOperation::Rename, FileOperation::Delete};
    return std::ranges::find(changing, operation) != changing.end();
}

/// Whether a mode that strikes a kind of operation strikes this one.
bool Strikes(FileFaults::Mode mode, FileOperation operation)
{
    switch (mode) {
    case FileFaults::Mode::ShortWrites: return operation == FileOperation::Write;
    case FileFaults::Mode::DiskFull:
        return operation == FileOperation::Write || operation == FileOperation::CreateFolder;
    case FileFaults::Mode::ReadOnly: return Changes(operation);
    default: return true;
    }
}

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
    // Without `only`, `value_or` compares the operation with itself, so every kind matches.
    const bool isTarget = Strikes(plan.mode, operation) && plan.only.value_or(operation) == operation;
    const bool isSpent = plan.mode == Mode::Once && active->hasStruck;
    // The order matters: only operations that could be struck use up `skip`. With a skip of 2 the
    // first two proceed and the third is struck, as are later ones unless the mode is `Once`.
    if (!isTarget || isSpent || plan.skip-- > 0)
        return Verdict::Proceed;

    active->hasStruck = true;
    return plan.mode == Mode::ShortWrites ? Verdict::Shorten : Verdict::Fail;
}

int FileFaults::ErrorOf(FileOperation operation)
{
    if (active && active->plan.mode == Mode::ReadOnly)
        return EROFS;
    // Under `DiskFull` a refused folder reports lack of space too; a failed read in mode `Once`
    // gives `EIO`.
    const bool wantsSpace = operation == FileOperation::Write || (active && active->plan.mode == Mode::DiskFull);
    return wantsSpace ? ENOSPC : EIO;
}

} // namespace ringpath::engine
