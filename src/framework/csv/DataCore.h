#pragma once

#include "engine/core/Ordered.h"
#include "engine/core/Store.h"
#include "engine/scene/Asset.h"
#include "framework/csv/CsvGrid.h"

namespace ringpath::framework::Qor {

/// Comma-separated tables by name, whose cells are found by their row's first cell and their column's header.
class DataCore {
public:
    using Index = OrderedMap<std::string, int>;

    static DataCore& Singleton() { return Store::Get<DataCore>(); }

    /// Forgets the earlier tables. An empty quoted value reads as "0". A name, header or first cell that repeats is an
    /// `Error`, which leaves the earlier tables in place.
    void Init(const std::vector<Ref<TextAsset>>& textAssetArray);

    // A name or key that is not there is an `Error`.
    const CsvGrid& operator[](std::string_view table) const;
    std::optional<std::string> operator()(std::string_view table, std::string_view y, std::string_view x) const;

    /// Each table's position in the list that `Init` was given.
    const Index& TableIndex() const { return tableIndex; }

private:
    void Add(const TextAsset& table);

    Index tableIndex;
    OrderedMap<std::string, Index> xIndex;
    OrderedMap<std::string, Index> yIndex;
    OrderedMap<std::string, CsvGrid> data;
};

} // namespace ringpath::framework::Qor
