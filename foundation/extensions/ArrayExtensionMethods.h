#pragma once
// HolmGames::Extensions::ArrayExtensionMethods: lookups on a rectangular grid, matrix[i][j] with i the first
// dimension (rows). Cells are handles (pointers, Ref, ...) compared by identity through ==. A ragged grid
// throws std::out_of_range where a short row is reached.
//
//   GetIndexes(matrix, element)             (i, j) of the first cell holding element, scanning j in the outer
//                                           loop and i in the inner one; (-1, -1) when none does
//   GetNeighbours(matrix, element, radius)  the block of cells within radius of element in both dimensions
//                                           (its own cell included), clipped to the grid, row by row. An
//                                           element not in the grid counts as lying at (-1, -1), which gives
//                                           the top-left radius x radius block. A negative radius gives none.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace HolmGames::Extensions {

struct ArrayExtensionMethods {
    template <typename T, typename E>
    static std::pair<int, int> GetIndexes(const std::vector<std::vector<T>>& matrix, const E& element) {
        const std::size_t rows = matrix.size();
        const std::size_t columns = rows == 0 ? 0 : matrix[0].size();
        for (std::size_t j = 0; j < columns; ++j) {
            for (std::size_t i = 0; i < rows; ++i) {
                if (matrix[i].at(j) == element)
                    return {static_cast<int>(i), static_cast<int>(j)};
            }
        }
        return {-1, -1};
    }

    template <typename T, typename E>
    static std::vector<T> GetNeighbours(const std::vector<std::vector<T>>& matrix, const E& element,
                                        int radius) {
        const auto [i, j] = GetIndexes(matrix, element);
        const auto rows = static_cast<std::int64_t>(matrix.size());
        const auto columns = static_cast<std::int64_t>(rows == 0 ? 0 : matrix[0].size());
        // 64-bit bounds, so a huge radius cannot overflow.
        const std::int64_t rowFrom = std::max<std::int64_t>(std::int64_t{i} - radius, 0);
        const std::int64_t rowTo = std::min<std::int64_t>(std::int64_t{i} + radius, rows - 1);
        const std::int64_t columnFrom = std::max<std::int64_t>(std::int64_t{j} - radius, 0);
        const std::int64_t columnTo = std::min<std::int64_t>(std::int64_t{j} + radius, columns - 1);

        std::vector<T> cells;
        if (rowTo < rowFrom || columnTo < columnFrom)
            return cells;
        cells.reserve(static_cast<std::size_t>((rowTo - rowFrom + 1) * (columnTo - columnFrom + 1)));
        for (std::int64_t r = rowFrom; r <= rowTo; ++r) {
            for (std::int64_t c = columnFrom; c <= columnTo; ++c) {
                cells.push_back(matrix[static_cast<std::size_t>(r)].at(static_cast<std::size_t>(c)));
            }
        }
        return cells;
    }
};

}  // namespace HolmGames::Extensions
