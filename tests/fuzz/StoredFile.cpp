/*
 * Puts one file of given bytes into an emptied scratch folder, makes that folder the user data
 * with the store cleared, and later looks for the same bytes there.
 */
#include "fuzz/StoredFile.h"

#include "engine/core/Store.h"
#include "engine/storage/UserFolders.h"
#include "fuzz/FuzzOne.h"

namespace ringpath::fuzz {

void StoredFile::Lay(std::string_view bytes) const
{
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        std::filesystem::remove_all(entry.path());
    Files::Write(File(), bytes);
    Relaunch();
}

void StoredFile::Relaunch() const
{
    Store::Clear();
    Quiet();
    UserFolders::SetData(folder.Path());
}

bool StoredFile::IsKept(std::string_view bytes) const
{
    // A prefix match, so a copy renamed with a suffix still counts.
    for (const FileInfo& file : Files::List(folder.Path()))
        if (file.Name().starts_with(fileName) && Files::Read(file.path) == bytes)
            return true;
    return false;
}

} // namespace ringpath::fuzz
