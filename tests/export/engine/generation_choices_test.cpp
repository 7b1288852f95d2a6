/*
 * Tests the checks and parsing behind the generation choices and the file that remembers the last
 * generation. validaEscolhas is expected to return the first failed field with its message, or
 * nothing when every check passes. numeroDaEntidade takes the number from a combo item's leading
 * digits. leUltimaGeracao and gravaUltimaGeracao round-trip the remembered choices through an INI
 * file in a temporary folder.
 */
#include "export/engine/generation_choices.h"

#include <gtest/gtest.h>

#include <fstream>

#include "db/paths.h"
#include "export/engine/last_generation.h"
#include "support/temp_dir.h"

namespace lurpa::exporter {
namespace {

TEST(GenerationChoices, FirstFailedCheckInTheWindowsOrder) {
    test::TempDir dir;
    const std::string pasta = db::utf8FromPath(dir.path());
    const std::string semPasta = db::utf8FromPath(dir.path() / "nao_existe");
    struct Case {
        EscolhasDeGeracao escolhas;
        std::optional<CampoDeGeracao> campo;
        const char* mensagem;
    };
    // Each row expects only the first failure, even where several fields are blank. An empty type
    // stops at Tipo. LOA needs no month, so a LOA row with no month and no entity reports only the
    // entity. A path of spaces counts as not given, while a folder that does not exist gets its
    // own message.
    const Case cases[] = {
        {{"", "", "", ""}, CampoDeGeracao::Tipo, "Informe o \"Tipo de Geração\"!!!"},
        {{"MENSAL", "", "1", pasta}, CampoDeGeracao::Mes, "Informe o \"Mês de Referência\"!!!"},
        {{"FOLHA", "", "1", pasta}, CampoDeGeracao::Mes, "Informe o \"Mês de Referência\"!!!"},
        {{"LOA", "", "", pasta}, CampoDeGeracao::Entidade, "Informe a Entidade!!!"},
        {{"MENSAL", "03 - MARÇO", "1", "  "}, CampoDeGeracao::Caminho, "Informe o caminho de Geração dos Arquivos!!!"},
        {{"MENSAL", "03", "1", semPasta}, CampoDeGeracao::Caminho, "Caminho selecionado não é válido!!!"},
        {{"LOA", "", "1", pasta}, std::nullopt, ""},
        {{"FOLHA", "03 - MARÇO", "1", pasta}, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const auto recusa = validaEscolhas(c.escolhas);
        // ASSERT stops the case before campo is dereferenced when a refusal is missing. The
        // streamed type and path identify the failing row.
        ASSERT_EQ(recusa.has_value(), c.campo.has_value()) << c.escolhas.tipoArq << " " << c.escolhas.caminho;
        if (!recusa) continue;
        EXPECT_EQ(recusa->campo, *c.campo);
        EXPECT_EQ(recusa->mensagem, c.mensagem);
    }
}

TEST(GenerationChoices, EntityNumberOfAComboItem) {
    // Leading zeros are dropped, as when read as a number: "0120" gives "120" and "0000" gives
    // "0". A non-digit prefix or an empty item gives an empty string.
    EXPECT_EQ(numeroDaEntidade("0001-PREFEITURA MUNICIPAL"), "1");
    EXPECT_EQ(numeroDaEntidade("0120-CÂMARA"), "120");
    EXPECT_EQ(numeroDaEntidade("0000-X"), "0");
    EXPECT_EQ(numeroDaEntidade("AB12-X"), "");
    EXPECT_EQ(numeroDaEntidade(""), "");
}

TEST(LastGeneration, MissingFileRemembersNothingAndMissingKeysTakeTheirDefaults) {
    test::TempDir dir;
    const auto file = dir.path() / "NORVAPARAMS.ini";
    EXPECT_FALSE(leUltimaGeracao(file).has_value());

    // Only the month and entity keys are written, so the type and path must come back as their
    // defaults.
    std::ofstream(file) << "[NORVA]\nUltimoMesGerado=2\nUltimaEntidadeGerada=x\n";
    const auto lida = leUltimaGeracao(file);
    ASSERT_TRUE(lida.has_value());
    EXPECT_EQ(lida->tipo, 1);  // "BALANCETE MENSAL"
    EXPECT_EQ(lida->mes, 2);
    EXPECT_EQ(lida->entidade, 0);  // not a number
    EXPECT_EQ(lida->caminho, "");
}

TEST(LastGeneration, WrittenChoicesReadBack) {
    test::TempDir dir;
    const auto file = dir.path() / "NORVAPARAMS.ini";
    // The fields are in the order tipo, mes, entidade, caminho, as the reads below check. The path
    // carries spaces and a non-ASCII letter, so the round trip must keep them.
    gravaUltimaGeracao(file, {2, 11, 3, "/tmp/saída de arquivos/"});
    const auto lida = leUltimaGeracao(file);
    ASSERT_TRUE(lida.has_value());
    EXPECT_EQ(lida->tipo, 2);
    EXPECT_EQ(lida->mes, 11);
    EXPECT_EQ(lida->entidade, 3);
    EXPECT_EQ(lida->caminho, "/tmp/saída de arquivos/");
}

}  // namespace
}  // namespace lurpa::exporter
