/*
 * Tests TdmErrorLookup against a temporary installation database. Lock fields are read from CADCLI
 * and parameters from CONFIG_TAVU. Reading through a bad ini path throws.
 */
#include "app/tdm_error_lookup.h"

#include <gtest/gtest.h>

#include "db/tdm.h"
#include "support/tavu_installation.h"

namespace lurpa {
namespace {

class TdmErrorLookupTest : public ::testing::Test {
protected:
    test::TavuInstallation tavu;
    // Members initialise in declaration order, so tavu exists before dm reads its ini file, and dm
    // exists before lookup takes it.
    db::TDM dm{tavu.iniFile()};
    TdmErrorLookup lookup{dm};
};

TEST_F(TdmErrorLookupTest, ReadsTheLockOnAConnectionOfItsOwn) {
    tavu.db().execute("INSERT INTO CADCLI (MEXER, BLOQBANCO, BLOQNOME, BLOQMSG) VALUES (?, ?, ?, ?)",
                      {std::string("2018"), std::string("S"), std::string("JOÃO"), std::string("fechamento")});
    const ErrorLookup::Bloqueio b = lookup.bloqueio();
    EXPECT_EQ(b.BLOQBANCO, "S");
    EXPECT_EQ(b.BLOQNOME, "JOÃO");
    EXPECT_EQ(b.BLOQMSG, "fechamento");
    // After bloqueio() the data module is still not connected, so the lookup must have read the
    // row through a connection it opened itself.
    EXPECT_FALSE(dm.conectado()) << "the data module's own connection is left alone";

    // Passing the lookup lets the translated lock message add the user name from the row inserted
    // above.
    const std::vector<ErrorBox> boxes =
        translateDatabaseMessage("Operação não permitida, banco de dados bloqueado!", &lookup);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].box.text.find("Usuário responsável pelo bloqueio: JOÃO\r"), std::string::npos);
}

TEST_F(TdmErrorLookupTest, ReadsTheDiscountParametersOfTheAccountsModule) {
    const auto parametro = [&](const char* modulo, const char* nome, const char* valor) {
        tavu.db().execute("INSERT INTO CONFIG_TAVU (MODULO, PARAMETRO, VALOR) VALUES (?, ?, ?)",
                          {std::string(modulo), std::string(nome), std::string(valor)});
    };
    parametro("CONTAS", "RECEITA_DETALHE", "N");
    // controleDesconto must filter by the CONTAS module, so this same-named row leaves
    // CTA_PAG_DESCO empty.
    parametro("RECEITA", "CTA_PAG_DESCO", "S");  // another module's parameter of the same name
    const ErrorLookup::ControleDesconto c = lookup.controleDesconto();
    EXPECT_EQ(c.RECEITA_DETALHE, "N");
    EXPECT_EQ(c.CTA_PAG_DESCO, "") << "a parameter without a row reads empty";
}

TEST(TdmErrorLookup, MissingDatabaseFails) {
    db::TDM dm{"/nonexistent/TAVU.INI"};
    TdmErrorLookup lookup(dm);
    // Any exception type passes.
    EXPECT_ANY_THROW(lookup.bloqueio());
}

}  // namespace
}  // namespace lurpa
