/*
 * Tests TDMConfig, whose editable data sets hold the court codes and related settings. The sets
 * cover entities (CdsUg), their executing units (CdsUniExec), carried-over commitments and
 * liquidations (CdsResto, CdsLiq), responsible persons (CdsResp), extra-budgetary accounts
 * (CdsExtra) and revenue deductions (CdsDed). Each test builds a TDMConfig on the fixture's
 * database and opens it with abrir or a narrower opener. It edits through setText and post, then
 * reads the tables back with stored. Warnings and confirmations reach RecordingMessenger, whose
 * last entry several tests check.
 */
#include "config/tdm_config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/recording_messenger.h"
#include "support/tavudb_fixture.h"

namespace lurpa::config {
namespace {

using db::Value;

// A small municipality: two entities, their units and allocations, carried-over commitments
// and extra-budgetary accounts.
class TDMConfigTest : public ::testing::Test {
protected:
    // Units 0201001 and 0201002 belong to entity 1 through allocations 1 and 2, and unit 0101001
    // to entity 2 through allocation 3. Their unit codes 1, 2 and 1 set up the duplicate checks
    // below.
    void SetUp() override {
        exec("insert into cadcli (mexer, est, empresa, cod_munic) values ('2018', 'GO', 1, '0987')");
        exec("insert into tabempresa (empresa, nome, codaudesp) values (1, 'PREFEITURA', 10)");
        exec("insert into tabempresa (empresa, nome, codaudesp) values (2, 'CAMARA', 20)");
        unidade("02", "01", "001", "0201001", "GABINETE", 1);
        unidade("02", "01", "002", "0201002", "SECRETARIA DE FINANCAS", 2);
        unidade("01", "01", "001", "0101001", "CAMARA MUNICIPAL", 1);
        ficha(1, 1, "02", "01", "001", "N", "331900000");
        ficha(2, 1, "02", "01", "002", "N", "331900000");
        ficha(3, 2, "01", "01", "001", "N", "331900000");
    }

    void exec(const std::string& sql, const db::Params& params = {}) { tavu.db().execute(sql, params); }
    // Binds the text parts as strings and the court code as an integer, matching the insert's
    // placeholders in order.
    void unidade(const char* poder, const char* orgao, const char* un, const char* codlo, const char* nome, int cod) {
        exec("insert into tabunidade (poder, orgao, unidade, codlo, nome, codaudesp) values (?, ?, ?, ?, ?, ?)",
             {std::string(poder), std::string(orgao), std::string(un), std::string(codlo), std::string(nome),
              std::int64_t{cod}});
    }
    void ficha(int f, int empresa, const char* poder, const char* orgao, const char* un, const char* extra,
               const char* balco) {
        exec("insert into desdis (ficha, empresa, poder, orgao, unidade, extra, balco) values (?, ?, ?, ?, ?, ?, ?)",
             {std::int64_t{f}, std::int64_t{empresa}, std::string(poder), std::string(orgao), std::string(un),
              std::string(extra), std::string(balco)});
    }
    // An extra-budgetary account of entity 1; with a movement, an expense line of its own and
    // a commitment on it. Codes given as "tipo|subtipo|seq", blanks for null.
    void extra(int n, const char* balcoTce, const char* codigos = "||", bool movimento = true, int empresa = 1) {
        // Splits into exactly three parts; once the bars run out, the remaining parts are empty,
        // and every empty part becomes null. For example "02||" gives "02", null, null, and
        // "|012|" gives null, "012", null.
        std::vector<Value> partes;
        std::string resto = codigos;
        for (int i = 0; i < 3; ++i) {
            const auto barra = resto.find('|');
            const std::string parte = resto.substr(0, barra);
            partes.push_back(parte.empty() ? Value(db::Null{}) : Value(parte));
            resto = barra == std::string::npos ? "" : resto.substr(barra + 1);
        }
        exec("insert into extra (empresa, extra, balco, balco_tce, tipo_tce, subtipo_tce, seq_tce) values (?, ?, "
             "'218800', ?, ?, ?, ?)",
             {std::int64_t{empresa}, std::int64_t{n}, std::string(balcoTce), partes[0], partes[1], partes[2]});
        // Without movement only the account row exists, and CdsExtra does not list it.
        if (!movimento) return;
        // Allocation 100 + n, linked through ficha_extra and committed for 10 in despes, gives the
        // account its movement. The cleanup between cases deletes allocations from 100 up for this
        // reason.
        ficha(100 + n, empresa, "02", "01", "001", "N", "331900000");
        exec("update desdis set ficha_extra = ? where ficha = ?", {std::int64_t{n}, std::int64_t{100 + n}});
        exec("insert into despes (pkemp, ficha, vadem) values (?, ?, 10)",
             {std::int64_t{100 + n}, std::int64_t{100 + n}});
    }
    std::string codigosExtra() {
        // Ordered by entity first, so another entity's account comes after all of entity 1's.
        return stored("select extra, tipo_tce, subtipo_tce, seq_tce from extra order by empresa, extra");
    }
    // Flattens any query to lines of pipe-separated values; nulls come out empty, as the expected
    // strings show (for example "3|02||").
    std::string stored(const std::string& sql) {
        const db::DataSet rows = tavu.db().query(sql);
        std::string out;
        for (const db::Row r : rows) {
            for (std::size_t c = 0; c < rows.columns().size(); ++c) out += (c ? "|" : "") + r[c].asString();
            out += "\n";
        }
        return out;
    }
    // The values of a column, sorted (the units come ordered by their power only).
    std::vector<std::string> coluna(const db::EditableDataSet& cds, const char* campo) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < cds.size(); ++i) out.push_back(cds.record(i)[campo].asString());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Moves the entity list to an entity (its units follow).
    void naEntidade(TDMConfig& c, std::int64_t empresa) {
        // Moves the cursor to the matching record. Moving it is what reloads the units and posts a
        // pending unit edit.
        for (std::size_t i = 0; i < c.CdsUg.size(); ++i) {
            if (c.CdsUg.record(i)["EMPRESA"].asInt() == empresa) c.CdsUg.moveTo(i);
        }
    }
    void naUnidade(TDMConfig& c, const std::string& codlo) {
        for (std::size_t i = 0; i < c.CdsUniExec.size(); ++i) {
            if (c.CdsUniExec.record(i)["CODLO"].asString() == codlo) c.CdsUniExec.moveTo(i);
        }
    }

    test::TavuDb tavu;
    test::RecordingMessenger messenger;
};

TEST_F(TDMConfigTest, AnEntityCodeAlreadyUsedIsWarnedAndNotKept) {
    // Entity 2 is given 10, already entity 1's. The post is refused with a warning naming the
    // holder, and the record returns to Browse with its old 20 and nothing pending.
    TDMConfig c(tavu.db());
    c.abrir();
    naEntidade(c, 2);
    c.CdsUg.setText("CODAUDESP", "10");
    c.CdsUg.post();
    ASSERT_EQ(messenger.shown.size(), 1u);
    EXPECT_EQ(messenger.shown[0].text, "Código do NORVA ja informado para a Unidade Gestora \"1-PREFEITURA\"!");
    EXPECT_EQ(messenger.shown[0].kind, MsgKind::Warning);
    EXPECT_EQ(c.CdsUg.state(), db::DataSetState::Browse);
    EXPECT_EQ(c.CdsUg.current()["CODAUDESP"].asString(), "20");
    EXPECT_FALSE(c.CdsUg.hasChanges());

    // The entity's own code is no duplicate; a free one is written at once.
    c.CdsUg.setText("CODAUDESP", "20");
    // Re-posting its own 20 is not a duplicate. 30 is free, so it goes straight to tabempresa with
    // no message.
    c.CdsUg.post();
    c.CdsUg.setText("CODAUDESP", "30");
    c.CdsUg.post();
    EXPECT_EQ(messenger.shown.size(), 1u);
    EXPECT_EQ(stored("select empresa, codaudesp from tabempresa order by 1"), "1|10\n2|30\n");
}

TEST_F(TDMConfigTest, AUnitCodeIsUniqueOnlyAmongTheUnitsOfOneEntity) {
    TDMConfig c(tavu.db());
    c.abrir();
    naEntidade(c, 1);
    EXPECT_EQ(coluna(c.CdsUniExec, "CODLO"), (std::vector<std::string>{"0201001", "0201002"}));
    naUnidade(c, "0201002");
    // 0201002 cannot take code 1 because 0201001 of the same entity holds it; the value falls back
    // to 2.
    c.CdsUniExec.setText("CODAUDESP", "1");
    c.CdsUniExec.post();
    ASSERT_EQ(messenger.shown.size(), 1u);
    EXPECT_EQ(messenger.shown[0].text, "Código do NORVA ja informado para a Unidade Executora \"0201001-GABINETE\"!");
    EXPECT_EQ(c.CdsUniExec.current()["CODAUDESP"].asString(), "2");

    // The council's unit may take the code of a unit of the prefeitura.
    naEntidade(c, 2);
    EXPECT_EQ(coluna(c.CdsUniExec, "CODLO"), (std::vector<std::string>{"0101001"}));
    // Under entity 2, unit 0101001 can take 2, held only by a unit of entity 1.
    c.CdsUniExec.setText("CODAUDESP", "2");
    c.CdsUniExec.post();
    EXPECT_EQ(messenger.shown.size(), 1u);
    EXPECT_EQ(stored("select codlo, codaudesp from tabunidade order by codlo"),
              "0101001|2\n0201001|1\n0201002|2\n");
}

TEST_F(TDMConfigTest, MovingToAnotherEntitySavesThePendingUnitEditFirst) {
    TDMConfig c(tavu.db());
    c.abrir();
    naEntidade(c, 1);
    naUnidade(c, "0201002");
    // Set without post; moving to entity 2 must write it to tabunidade before the units are
    // reloaded.
    c.CdsUniExec.setText("CODTCE", "3");  // still being edited
    naEntidade(c, 2);
    EXPECT_EQ(stored("select codtce from tabunidade where codlo = '0201002'"), "3\n");
    EXPECT_EQ(coluna(c.CdsUniExec, "CODLO"), (std::vector<std::string>{"0101001"}));
}

TEST_F(TDMConfigTest, TheUnitsOfAnEntityAreThoseWithAnyOfFiveLinks) {
    // Entity 1 reaches a unit through an allocation, a plan action (0202001), a commitment's
    // codlo_ant (0202002), a revenue allocation (0202003) or a bank account (0202004). 0202005 is
    // linked only to entity 2, and 9901001, though allocated to entity 1, is also left out.
    unidade("02", "02", "001", "0202001", "ACAO DO PLANO", 0);
    unidade("02", "02", "002", "0202002", "RESTO A PAGAR", 0);
    unidade("02", "02", "003", "0202003", "RECEITA", 0);
    unidade("02", "02", "004", "0202004", "CONTA BANCARIA", 0);
    unidade("02", "02", "005", "0202005", "SEM VINCULO", 0);
    unidade("99", "01", "001", "9901001", "PODER 99", 0);
    ficha(9, 1, "99", "01", "001", "N", "331900000");
    exec("insert into ppa_acoes (codacao, poder, orgao, unidade, empresa) values ('2001', '02', '02', '001', 1)");
    ficha(10, 1, "02", "01", "001", "S", "3211000");
    exec("insert into despes (pkemp, ficha, nempg, vadem, codlo_ant) values (1, 10, 1, 100, '0202002')");
    exec("insert into recdis (ficha, empresa, poderrec, orgaorec, unidaderec, extra) values (1, 1, '02', '02', '003', "
         "'N')");
    exec("insert into descon (conta, empresa, podercc, orgaocc, unidadecc) values (1, 1, '02', '02', '004')");
    exec("insert into ppa_acoes (codacao, poder, orgao, unidade, empresa) values ('2002', '02', '02', '005', 2)");

    TDMConfig c(tavu.db());
    // abreUnidades loads one entity's units without abrir.
    c.abreUnidades(1);
    EXPECT_EQ(coluna(c.CdsUniExec, "CODLO"),
              (std::vector<std::string>{"0201001", "0201002", "0202001", "0202002", "0202003", "0202004"}));
}

TEST_F(TDMConfigTest, OriginalValuesOfCarriedOverCommitmentsAndLiquidationsAreWritten) {
    ficha(10, 1, "02", "01", "001", "S", "3211000");
    exec("insert into despes (pkemp, ficha, nempg, ano_resto, vadem) values (7, 10, 15, 2016, 500)");
    exec("insert into desliq (pkemp, numsub, datae, vadem) values (7, 1, '2017-05-10', 200)");
    TDMConfig c(tavu.db());
    c.abrir();
    ASSERT_EQ(c.CdsResto.size(), 1u);
    ASSERT_EQ(c.CdsLiq.size(), 1u);
    // Typed with a decimal comma: 650,40 comes back from the table as 650,4, and the liquidation's
    // own vadem of 200 is untouched.
    c.CdsResto.setText("VAORIGINAL", "650,40");
    c.CdsResto.post();
    c.CdsLiq.setText("VAORIGINAL", "210,5");
    c.CdsLiq.post();
    EXPECT_EQ(stored("select vaoriginal from despes where pkemp = 7"), "650,4\n");
    EXPECT_EQ(stored("select vaoriginal, vadem from desliq where pkemp = 7"), "210,5|200\n");
    EXPECT_TRUE(messenger.shown.empty());

    // Neither list takes new rows nor loses any.
    c.CdsResto.append();
    c.CdsResto.remove();
    EXPECT_EQ(c.CdsResto.size(), 1u);
    EXPECT_FALSE(c.CdsResto.hasChanges());
}

TEST_F(TDMConfigTest, ResponsiblePersonsAreCheckedAndNumberedAfterTheEntitysHighestCode) {
    TDMConfig c(tavu.db());
    c.abrir();
    c.abreResponsaveis(1);
    auto preenche = [&c](const char* tipo, const char* nome) {
        // novoResponsavel starts a record for entity 1; preenche fills every field but CRC.
        c.novoResponsavel(1);
        for (auto [campo, valor] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"TIPO_RESP", tipo}, {"CPF", "123.456.789-00"}, {"NOME", nome}, {"CARGO", "CONTADOR"},
                 {"DATA_INICIO", "01/01/2017"}, {"DATA_FIM", "31/12/2020"}, {"ESCOLARIDADE", "6"},
                 {"EMAIL", "a@b.gov.br"}, {"PROVIMENTO", "1 - Efetivo Cargo"}, {"ENDERECO", "RUA 1"},
                 {"NUMERO", "10"}, {"BAIRRO", "CENTRO"}, {"CEP", "75000-000"}, {"MUNICIPIO", "SANTA LUZIA"},
                 {"ESTADO", "GO"}, {"DDDFONE", "62"}, {"FONE", "3333-0000"}}) {
            c.CdsResp.setText(campo, valor);
        }
    };
    // Type 4 - Contador requires CRC, so validation returns that field and its message. Type 5
    // needs none, and the first save on an empty table takes code 1.
    preenche("4 - Contador", "ANA");
    const auto falta = c.validaResponsavel();
    ASSERT_TRUE(falta);
    EXPECT_EQ(falta->campo, "CRC");
    EXPECT_EQ(falta->mensagem, "Campo \"CRC\" Obrigatório quando o tipo de Responsável for \"4 - Contador\"!!!");
    c.CdsResp.setText("TIPO_RESP", "5 - Controle Interno");
    EXPECT_FALSE(c.validaResponsavel());
    EXPECT_TRUE(c.gravaResponsavel());  // an empty table: 1
    EXPECT_EQ(messenger.shown.back().text, "Registro gravado com Sucesso!!!");

    // Codes 1, 2 and 7 held (and a higher one in another entity): the next are 8 and 9.
    exec("insert into responsaveis (empresa, codigo, nome) values (1, 2, 'BIA')");
    exec("insert into responsaveis (empresa, codigo, nome) values (1, 7, 'CIA')");
    exec("insert into responsaveis (empresa, codigo, nome) values (2, 40, 'DIA')");
    c.abreResponsaveis(1);
    preenche("5 - Controle Interno", "EVA");
    EXPECT_TRUE(c.gravaResponsavel());
    preenche("5 - Controle Interno", "FIA");
    EXPECT_TRUE(c.gravaResponsavel());
    EXPECT_EQ(stored("select codigo, nome, tipo_resp from responsaveis where empresa = 1 order by codigo"),
              "1|ANA|5 - Controle Interno\n2|BIA|\n7|CIA|\n8|EVA|5 - Controle Interno\n9|FIA|5 - Controle Interno\n");
}

TEST_F(TDMConfigTest, ExtraBudgetaryTypesAreSetOnceAutomatically) {
    extra(1, "218810101");
    extra(2, "218810199");
    extra(3, "218810199", "02||");  // partly typed: left alone
    extra(4, "218820101");
    extra(5, "218810108");
    extra(6, "218810103");
    extra(7, "218810102", "||", false);  // no movement: left alone

    TDMConfig c(tavu.db());
    c.abrir();
    // Six rows for seven accounts: the account without movement is not listed.
    ASSERT_EQ(c.CdsExtra.size(), 6u);
    // Codes are filled only for listed accounts whose three codes are all null. Account 3, partly
    // typed, keeps 02; account 4, on 218820, gets nothing; account 7 is untouched. A second call
    // changes nothing.
    c.configurarAutomatico();
    const std::string esperado =
        "1|01|002|001\n2|01|005|000\n3|02||\n4|||\n5|01|004|001\n6|01|006|000\n7|||\n";
    EXPECT_EQ(codigosExtra(), esperado);
    EXPECT_EQ(messenger.shown.back().text, "Configuração Automática efetuada com sucesso!!!");
    c.configurarAutomatico();
    EXPECT_EQ(codigosExtra(), esperado);

    // A subtype only for consignations.
    c.CdsExtra.moveTo(3);
    EXPECT_FALSE(c.podeSubtipoExtra());
    EXPECT_EQ(messenger.shown.back().text, "Esta opção é permitida apenas para Extra com Plano de Contas 218810xx!!!");
    c.CdsExtra.moveTo(0);
    EXPECT_TRUE(c.podeSubtipoExtra());
    EXPECT_EQ(c.listaTipoExtra(), "01");
    c.CdsExtra.moveTo(3);
    EXPECT_EQ(c.listaTipoExtra(), "03");
}

// A new subtype continues after the highest any 218810 account of the entity holds, never
// below 5, so that no two accounts share one.
TEST_F(TDMConfigTest, AutomaticSubtypesContinueAfterTheEntitysHighest) {
    struct Caso {
        const char* nome;
        std::function<void()> contas;
        const char* esperado;
    };
    // Fixed accounts take set subtypes (218810104 gets 003|001), and the others start from 5, so
    // 218810199 and 218810103 get 005 and 006. A held 009 pushes new ones to 010 and 011, while a
    // held 003 still leaves 005. A partial 012 counts, giving 013, but entity 2's 030 does not.
    const Caso casos[] = {
        {"the fixed accounts and two others, all fresh",
         [this] {
             for (auto [n, balco] : {std::pair{1, "218810101"}, {2, "218810102"}, {3, "218810104"}, {4, "218810108"},
                                     {5, "218810199"}, {6, "218810103"}}) {
                 extra(n, balco);
             }
         },
         "1|01|002|001\n2|01|001|001\n3|01|003|001\n4|01|004|001\n5|01|005|000\n6|01|006|000\n"},
        {"subtype 009 held by an account without movement",
         [this] {
             extra(1, "218810199", "01|009|000", false);
             extra(2, "218810198");
             extra(3, "218810197");
         },
         "1|01|009|000\n2|01|010|000\n3|01|011|000\n"},
        {"only the fixed 003 held",
         [this] {
             extra(1, "218810104", "01|003|001");
             extra(2, "218810199");
         },
         "1|01|003|001\n2|01|005|000\n"},
        {"a partly filled code counts; another entity's does not",
         [this] {
             extra(1, "218810199", "|012|");
             extra(2, "218810198", "01|030|000", true, 2);
             extra(3, "218810197");
         },
         "1||012|\n3|01|013|000\n2|01|030|000\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Clears movement, the accounts' allocations and the accounts between cases; the seeded
        // allocations 1 to 3 stay.
        exec("delete from despes");
        exec("delete from desdis where ficha >= 100");
        exec("delete from extra");
        caso.contas();
        TDMConfig c(tavu.db());
        c.abrir();
        c.configurarAutomatico();
        EXPECT_EQ(codigosExtra(), caso.esperado);
    }
}

TEST_F(TDMConfigTest, AnAccountAddedLaterTakesTheNextSubtypeAndNothingElseChanges) {
    for (auto [n, balco] : {std::pair{1, "218810101"}, {2, "218810102"}, {3, "218810104"}, {4, "218810108"},
                            {5, "218810199"}, {6, "218810103"}}) {
        extra(n, balco);
    }
    {
        TDMConfig c(tavu.db());
        c.abrir();
        c.configurarAutomatico();
    }
    // Added after the first configuration, account 7 takes 007, one past the highest 006, and the
    // other accounts keep their codes.
    extra(7, "218810105");
    TDMConfig c(tavu.db());
    c.abrir();
    c.configurarAutomatico();
    const std::string esperado =
        "1|01|002|001\n2|01|001|001\n3|01|003|001\n4|01|004|001\n5|01|005|000\n6|01|006|000\n7|01|007|000\n";
    EXPECT_EQ(codigosExtra(), esperado);
    c.configurarAutomatico();
    EXPECT_EQ(codigosExtra(), esperado);
}

TEST_F(TDMConfigTest, ADeductionTakesTheCourtsCodeChosen) {
    exec("insert into rectab (codre, nomre) values ('9511', 'DEDUCAO FUNDEB')");
    exec("insert into recorc_deducoes (codre, ficha, codre_ref, valor) values ('9511', 1, '1721', 100)");
    TDMConfig c(tavu.db());
    c.abrir();
    // Each deduction row shows the revenue name NOMRE taken from rectab.
    ASSERT_EQ(c.CdsDed.size(), 1u);
    EXPECT_EQ(c.CdsDed.current()["NOMRE"].asString(), "DEDUCAO FUNDEB");
    // Writes the chosen code to cod_tce of the current deduction and returns true with no message.
    EXPECT_TRUE(c.correlacionaDeducao("91758.01.1.1"));
    EXPECT_EQ(stored("select cod_tce from recorc_deducoes"), "91758.01.1.1\n");
    EXPECT_TRUE(messenger.shown.empty());
}

}  // namespace
}  // namespace lurpa::config
