/*
 * Fixes the geometry and the edge behaviour of two grids. The isometric one is filled with numbers
 * that encode their own cell, so a position turned back into a cell can be checked by value as
 * well as by coordinates. Its change event and its out-of-range access follow. The axis-aligned
 * one holds plain ints and is tested through its constructor checks, its rounding and its
 * rectangle operations.
 */
#include "game/exploration/map/IsometricXZGrid.h"
#include "game/exploration/map/OrthographicTileGrid.h"
#include "support/EngineTest.h"

#include <memory>

namespace ringpath::game {
namespace {

using Grid = IsometricXZGrid<std::shared_ptr<int>>;
using GridTest = EngineTest;

// Cell (2, 1) holds 201, so a value names its cell as long as z stays below 100. When given,
// `made` receives the cells in the order the grid creates them.
Grid Numbered(int width, int depth, Ref<Node> origin, std::vector<Vector2Int>* made = nullptr)
{
    return Grid(width, depth, {1, 1 / 1.732f}, origin, [made](Grid&, int x, int z) {
        if (made)
            made->emplace_back(x, z);
        return std::make_shared<int>(x * 100 + z);
    });
}

void ExpectNear(Vector3 actual, Vector3 expected)
{
    // The expected positions are rounded to three decimals, hence the tolerance.
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(GridTest, CellsLieAsADiamondAndComeBackFromTheirPositions)
{
    std::vector<Vector2Int> made;
    const Grid grid = Numbered(10, 10, nullptr, &made);
    ASSERT_EQ(made.size(), 100u);
    // z runs fastest: the second object made is (0, 1), and x moves on after ten.
    EXPECT_EQ(made[1], Vector2Int(0, 1));
    EXPECT_EQ(made[10], Vector2Int(1, 0));
    ExpectNear(grid.GetWorldPosition(0, 0), {0, 0, 0});
    // A step in x moves by (0.5, 0.2887) and a step in z by (-0.5, 0.2887), so nine steps in x end
    // at 4.5 and 2.598.
    ExpectNear(grid.GetWorldPosition(9, 0), {4.5f, 0, 2.598f});
    ExpectNear(grid.GetWorldPosition(0, 9), {-4.5f, 0, 2.598f});
    ExpectNear(grid.GetWorldPosition(9, 9), {0, 0, 5.196f});
    ExpectNear(grid.BoundsLeft(), grid.GetWorldPosition(0, 9));

    // With a turned, scaled and moved origin as without one, every cell's position gives the cell back.
    const Ref<Node> origin = Node::Create("Origin");
    origin->SetPosition({3, -2, 7});
    origin->SetEuler({-80, 30, 0});
    origin->SetLocalScale(2.5f);
    const Grid turned = Numbered(10, 10, origin);
    for (const Grid* each : {&grid, &turned})
        for (int x = 0; x < 10; ++x)
            for (int z = 0; z < 10; ++z) {
                int backX = -1, backZ = -1;
                each->GetXZ(each->GetWorldPosition(x, z), backX, backZ);
                EXPECT_EQ(Vector2Int(backX, backZ), Vector2Int(x, z));
                EXPECT_EQ(*each->GetGridObject(each->GetWorldPosition(x, z)), x * 100 + z);
            }
    // Halfway between two cells goes to the even one on each axis.
    int x = -1, z = -1;
    // 2.5 becomes 2 and 3.5 becomes 4; rounding halves up would give 3 for the first.
    grid.GetXZ((grid.GetWorldPosition(2, 0) + grid.GetWorldPosition(3, 0)) * 0.5f, x, z);
    EXPECT_EQ(Vector2Int(x, z), Vector2Int(2, 0));
    grid.GetXZ((grid.GetWorldPosition(3, 0) + grid.GetWorldPosition(4, 0)) * 0.5f, x, z);
    EXPECT_EQ(Vector2Int(x, z), Vector2Int(4, 0));
}

TEST_F(GridTest, OutsideTheGridThereIsNothingAndOnlyTheIndexerSaysSo)
{
    Grid grid = Numbered(3, 2, nullptr);
    std::vector<Vector2Int> changed;
    EXPECT_EQ(grid.GetGridObject(3, 0), nullptr);
    EXPECT_EQ(grid.GetGridObject(Vector2Int(0, -1)), nullptr);
    EXPECT_FALSE(grid.Contains({0, 2}));
    EXPECT_EQ(*grid[Vector2Int(2, 1)], 201);
    EXPECT_EQ(grid[Vector2Int(5, 1)], nullptr);
    ExpectError("索引 (5, 1) 超出网格范围");

    // With no listener a change is stored and raises nothing; outside the grid it is not even stored.
    grid.SetGridObject(1, 1, std::make_shared<int>(7));
    EXPECT_EQ(*grid.GetGridObject(1, 1), 7);
    const Object listener;
    // Subscribed after the write to (1, 1), so that change is not recorded. Of the two writes
    // below, (4, 4) is out of range and raises nothing.
    grid.OnGridObjectChanged.Add(
        &listener, [&](Grid&, Grid::OnGridObjectChangedEventArgs cell) { changed.emplace_back(cell.x, cell.z); });
    grid.SetGridObject(4, 4, std::make_shared<int>(8));
    grid.SetGridObject(0, 1, nullptr);
    EXPECT_EQ(changed, std::vector<Vector2Int>{Vector2Int(0, 1)});
    // A cell that holds nothing is in the grid but not contained.
    EXPECT_FALSE(grid.Contains({0, 1}));
    int visited = 0;
    grid.Foreach([&](const std::shared_ptr<int>&, int, int) { ++visited; });
    // All 3 × 2 cells are visited, the emptied one included.
    EXPECT_EQ(visited, 6);
}

TEST_F(GridTest, TheAxisAlignedGridRefusesEmptySizesAndFillsRectangles)
{
    // Returns the exception's text, or an empty string if the grid was built. The width is checked
    // before the height, as (0, 0) reports "width".
    const auto refusal = [](int width, int height, Vector2 cell) {
        try {
            OrthographicTileGrid<int> grid(width, height, cell);
        } catch (const std::out_of_range& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(refusal(0, 0, {1, 1}), "width");
    EXPECT_EQ(refusal(2, 0, {1, 1}), "height");
    EXPECT_EQ(refusal(2, 2, {1, 0}), "cellSize");

    OrthographicTileGrid<int> grid(4, 3, {2, 0.5f});
    EXPECT_EQ(grid.GetWorldPosition(1, 2), Vector3(2, 0, 1));
    // The y value is ignored. 3 / 2 = 1.5 and 1.25 / 0.5 = 2.5 both become 2, halves going to the
    // even cell.
    EXPECT_EQ(grid.WorldToGrid({3, 9, 1.25f}), Vector2Int(2, 2));
    // The second pair is a size, not a corner. The 5 × 5 area is cut to the grid, filling x 1 to 3
    // and z 1 to 2.
    grid.FillArea({1, 1}, {5, 5}, 4);
    EXPECT_EQ(grid.GetTile(3, 2), 4);
    EXPECT_EQ(grid.GetTile(0, 1), 0);
    EXPECT_FALSE(grid.IsAreaFree({0, 0}, {2, 2}));
    EXPECT_TRUE(grid.IsAreaFree({0, 0}, {4, 1}));
    // An area of size zero is free even outside the grid, while one that sticks out by a single
    // cell, as on the next line, is not.
    EXPECT_TRUE(grid.IsAreaFree({9, 9}, {0, 0}));
    EXPECT_FALSE(grid.IsAreaFree({3, 0}, {2, 1}));
    // Clears (2, 1) and (2, 2).
    grid.ClearArea({2, 1}, {1, 2});
    EXPECT_EQ(grid.GetTile(2, 2), 0);
    grid.SetTile(7, 7, 9);
    EXPECT_EQ(grid.GetTile(7, 7), 0);
}

} // namespace
} // namespace ringpath::game
