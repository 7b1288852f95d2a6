/*
 * Checks the fixed list of revenue-deduction codes: 55 rows, each code once, in strictly ascending
 * string order. Every type must be "A" or "S", with 18 of "A", and the first name ends in a space.
 */
#include "registers/lookup_lists.h"

#include <gtest/gtest.h>

#include <set>

namespace lurpa::registers {
namespace {

TEST(LookupLists, TheDeductionCodesHoldEveryLevelOnceInTheClassificationsOrder) {
    const auto& rows = receitasDeducao();
    ASSERT_EQ(rows.size(), 55u);
    std::set<std::string> codes;
    int analytic = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(codes.insert(rows[i].CODRE).second) << rows[i].CODRE;
        if (i > 0) {
            EXPECT_LT(rows[i - 1].CODRE, rows[i].CODRE);
        }
        EXPECT_TRUE(rows[i].TIPO == "A" || rows[i].TIPO == "S") << rows[i].CODRE;
        analytic += rows[i].TIPO == "A";
    }
    EXPECT_EQ(analytic, 18);
    EXPECT_EQ(rows.front().NOMRE, "Deduções da Receita ");
}

}  // namespace
}  // namespace lurpa::registers
