/*
 * Tests TPCASP, which answers classification questions for a state and year using an
 * IPCASPDataAccess. A fake access answers both of its queries from fixed values and records the
 * state it received. This lets the tests check the year rules for each state and how the state's
 * row selects the standard classifications. It also checks that the state is passed as a
 * parameter, while the year is converted only when a rule needs it.
 */
#include "db/pcasp.h"

#include <gtest/gtest.h>

#include <optional>

namespace lurpa::db {
namespace {

// Answers the two queries of the service from fixed rows and counts what it was asked.
class FakeDataAccess final : public IPCASPDataAccess {
public:
    FakeDataAccess(std::string pcasp, std::optional<std::string> padrao) : pcasp_(std::move(pcasp)), padrao_(padrao) {}

    // Returns one row with the same flag in all three columns, or no row when padrao_ is empty,
    // and records the first parameter as the state.
    DataSet getData(const std::string&, const Params& params) override {
        ++referenceQueries;
        lastState = std::get<std::string>(params.at(0));
        DataSet rows({{"UTILIZA_RECEITA_PADRAO"}, {"UTILIZA_DESPESA_PADRAO"}, {"UTILIZA_PLANO_PADRAO"}});
        if (padrao_) rows.addRow({*padrao_, *padrao_, *padrao_});
        return rows;
    }
    // Returns one row holding the PCASP value given to the constructor.
    DataSet getDataTAVU(const std::string&, const Params&) override {
        DataSet rows({{"PCASP"}});
        rows.addRow({pcasp_});
        return rows;
    }

    int referenceQueries = 0;
    std::string lastState;

private:
    std::string pcasp_;
    std::optional<std::string> padrao_;
};

TEST(TPCASP, NewRevenueClassificationByStateAndYear) {
    struct Case { const char* uf; const char* ano; bool novo; };
    // The cases place GO's switch between 2017 and 2018 and TO's between 2018 and 2019.
    for (const Case c : {Case{"GO", "2018", true}, Case{"GO", "2017", false}, Case{"TO", "2018", false},
                         Case{"TO", "2019", true}, Case{"GO", "2025", true}}) {
        TPCASP service(c.uf, c.ano, std::make_shared<FakeDataAccess>("S", "N"));
        EXPECT_EQ(service.getNovoEmentarioReceita(), c.novo) << c.uf << c.ano;
    }
}

TEST(TPCASP, StandardClassificationsFollowTheStatesRow) {
    struct Case {
        const char* uf; const char* ano; std::optional<std::string> padrao;
        const char* receita; const char* plano; bool planoPadrao;
    };
    // An exact S in the state's row gives SP for revenue, expense and plan, and a missing row or
    // any other flag gives the state's own code. The PE and PB cases show year rules that apply
    // even when the flag is N.
    const Case cases[] = {
        {"GO", "2018", std::string("S"), "SP", "SP", true},
        {"GO", "2018", std::string("N"), "GO", "GO", false},
        {"GO", "2018", std::nullopt, "GO", "GO", false},       // no row for the state
        {"GO", "2018", std::string("s"), "GO", "GO", false},   // exactly "S" only
        {"PE", "2013", std::string("N"), "PE", "SP", true},    // before 2014 PE's chart is the standard one
        {"PB", "2013", std::string("N"), "SP", "SP", true},
        {"PB", "2014", std::string("N"), "PB", "PB", false},
    };
    for (const auto& c : cases) {
        TPCASP service(c.uf, c.ano, std::make_shared<FakeDataAccess>("S", c.padrao));
        EXPECT_EQ(service.getReceitaUFPadrao(), c.receita) << c.uf << c.ano;
        EXPECT_EQ(service.getDespesaUFPadrao(), c.receita) << c.uf << c.ano;
        EXPECT_EQ(service.getPlanoUFPadrao(), c.plano) << c.uf << c.ano;
        EXPECT_EQ(service.getEstadoUtilizaPlanoPadrao(), c.planoPadrao) << c.uf << c.ano;
    }
}

TEST(TPCASP, StateIsAParameterAndTheYearIsReadOnlyWhenNeeded) {
    auto access = std::make_shared<FakeDataAccess>("N", "N");
    TPCASP goias("GO'; drop table x", "não é ano", access);  // the state alone decides: no conversion
    EXPECT_EQ(access->lastState, "GO'; drop table x");
    // The fake's PCASP value is N here.
    EXPECT_FALSE(goias.pcaspAtivo());
    EXPECT_THROW(goias.getNovoEmentarioReceita(), std::invalid_argument);
    // For RR the year is already needed in the constructor, which throws on 20x8.
    EXPECT_THROW(TPCASP("RR", "20x8", access), std::invalid_argument);
}

}  // namespace
}  // namespace lurpa::db
