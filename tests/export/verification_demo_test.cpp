// The check of a delivery read back from the demo database's January run.

#include "export/verification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "export/delivery_files.h"
#include "export/generator_table.h"
#include "support/demo_delivery.h"
#include "support/temp_dir.h"

namespace lurpa::exporter {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes, with no newline translation, so CR LF endings reach the
// verifier unchanged; a file that cannot be opened yields an empty string, which the damage test
// refuses with its ASSERT_FALSE.
std::string le(const fs::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every file under a folder, by relative name, with its bytes and time of last change.
std::map<std::string, std::pair<std::string, fs::file_time_type>> conteudoDe(const fs::path& pasta) {
    // Keyed by relative path, so two snapshots compare equal regardless of walk order; the stored
    // write time means rewriting a file with identical bytes still counts as a change.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> conteudo;
    for (const auto& e : fs::recursive_directory_iterator(pasta))
        if (e.is_regular_file()) conteudo[fs::relative(e.path(), pasta).string()] = {le(e.path()), e.last_write_time()};
    return conteudo;
}

// Turns each kept problem into its message so tests can compare the whole ordered list against
// expected texts in one EXPECT_EQ.
std::vector<std::string> textos(const ArquivoVerificado& a) {
    std::vector<std::string> out;
    for (const Problema& p : a.problemas) out.push_back(textoDoProblema(p));
    return out;
}

// Checks in-memory bytes under a given name against every layout; the name, not the bytes, decides
// which layout applies, as the NomeDesconhecido case shows.
ArquivoVerificado verifica(std::string_view nome, std::string_view conteudo) {
    return verificaArquivo(nome, conteudo, todosOsLayouts());
}

TEST(Verificacao, TheDemosDeliveryPassesAsAFolderAndAsItsArchiveWhichStayUntouched) {
    // The delivery is checked three ways: as a folder, as the archive inside it, and as one lone
    // file.
    const fs::path& entrega = test::demoDelivery();
    const auto antes = conteudoDe(entrega);
    // Asserted rather than expected, because the archive path below would be meaningless without
    // it.
    ASSERT_TRUE(antes.count("NORVA_MENSAL_1_01.zip"));

    const auto pasta = verificaCaminho(entrega, todosOsLayouts());
    const auto zip = verificaCaminho(entrega / "NORVA_MENSAL_1_01.zip", todosOsLayouts());
    const auto umArquivo = verificaCaminho(entrega / "REC0118.txt", todosOsLayouts());

    std::vector<std::string> nomesDaPasta, nomesDoZip;
    for (const auto& a : pasta) {
        nomesDaPasta.push_back(a.nome);
        // On failure, the message shows only the first problem, enough to locate the fault.
        EXPECT_TRUE(a.ok()) << a.nome << ": " << (a.problemas.empty() ? "" : textoDoProblema(a.problemas[0]));
    }
    for (const auto& a : zip) {
        nomesDoZip.push_back(a.nome);
        EXPECT_TRUE(a.ok()) << a.nome;
    }
    auto emOrdem = test::arquivosDaEntregaDeJaneiro();
    // Archive entries come back in stored order, while folder entries come back sorted by name, so
    // each list gets its own reference.
    EXPECT_EQ(nomesDoZip, emOrdem);  // the archive in the run's order
    std::sort(emOrdem.begin(), emOrdem.end());
    EXPECT_EQ(nomesDaPasta, emOrdem);
    ASSERT_EQ(umArquivo.size(), 1u);
    EXPECT_EQ(umArquivo[0].nome, "REC0118.txt");
    EXPECT_TRUE(umArquivo[0].ok());
    // A lone file gets its layout from its name, so REC0118.txt resolves to the REC layout.
    EXPECT_EQ(umArquivo[0].layout->codigo, "REC");

    // Bytes and write times are compared for every file, so any write by the verifier to the
    // folder or archive fails here.
    EXPECT_EQ(conteudoDe(entrega), antes);
}

// A damage done to a copy of a generated file.
using Dano = std::function<void(std::string&)>;

// Where line `n` (from 1) starts.
std::size_t inicioDaLinha(const std::string& bytes, int n) {
    std::size_t pos = 0;
    for (int i = 1; i < n; ++i) pos = bytes.find('\n', pos) + 1;
    return pos;
}

// Writes `texto` over the bytes from position `posicao` (from 1) of line `linha`.
Dano troca(int linha, int posicao, std::string texto) {
    // Positions count from 1, hence the -1, and exactly `texto.size()` bytes are overwritten, so
    // the file's length stays the same. For example, troca(1, 12, "A") hits the third digit of the
    // Agência field at position 10, turning "1234" into "12A4".
    return [=](std::string& b) { b.replace(inicioDaLinha(b, linha) + posicao - 1, texto.size(), texto); };
}
Dano apaga(int linha, int posicao) {
    // Removes one byte, so that line becomes one character short while the rest of the file keeps
    // its line endings.
    return [=](std::string& b) { b.erase(inicioDaLinha(b, linha) + posicao - 1, 1); };
}
Dano semCr(int linha) {
    // The first CR at or after the line's start is that line's own CR, so only its LF remains.
    return [=](std::string& b) { b.erase(b.find('\r', inicioDaLinha(b, linha)), 1); };
}
Dano semUltimaLinha() {
    // Searching for LF before the last two bytes skips the final CR LF and finds the end of the
    // next-to-last line; everything after it is cut. This assumes the file ends with CR LF.
    return [](std::string& b) { b.erase(b.rfind('\n', b.size() - 2) + 1); };
}
Dano semFimDeLinhaFinal() {
    // Drops the final CR LF, assuming the file ends with those two bytes.
    return [](std::string& b) { b.resize(b.size() - 2); };
}

// One damage case: which demo file to copy, what to do to the copy, and the complete ordered list
// of messages the check must produce.
struct CasoDeDano {
    const char* caso;
    const char* arquivo;  // of the demo's delivery
    Dano dano;
    std::vector<std::string> esperado;
    // Used by NomeDesconhecido, whose damage does nothing: only the unknown name TRX0118.txt makes
    // it fail.
    const char* outroNome = nullptr;  // the copy's name when it is not the file's
};

// Message bodies shared by several cases; the field location and the found text are prefixed per
// case.
const std::string kNumerico = "campo numérico com outro caractere que dígito";
const std::string kValor =
    "valor fora do formato: zeros à esquerda, vírgula e dois decimais, \"-\" na frente quando negativo";
const std::string kData = "data inexistente: DDMMAAAA, ou zeros para uma data vazia";

// TRB0118.txt holds a record 10, a record 11 and the trailer:
//   1001010011234000000123456X012000000000100000,00                        000001
//   1101010011234000000123456X012000000188888880001141109018040000100000,00000002
//   99                                                                     000003
const std::vector<CasoDeDano> kDanos = {
    {"LinhaCurta", "TRB0118.txt", apaga(1, 50), {"linha 1: a linha tem 76 caracteres; o layout TRB pede 77"}},
    {"LfSemCr", "TRB0118.txt", semCr(2), {"linha 2: a linha termina com LF sem CR"}},
    {"UltimaLinhaSemCrLf", "TRB0118.txt", semFimDeLinhaFinal(), {"linha 3: a última linha não termina com CR LF"}},
    {"LetraEmCampoN", "TRB0118.txt", troca(1, 12, "A"),
     {"linha 1, posição 10, campo \"Agência\": " + kNumerico + "; encontrado \"12A4\""}},
    {"ValorSemVirgula", "TRB0118.txt", troca(2, 69, "."),
     {"linha 2, posição 59, campo \"Valor Transferido\": " + kValor + "; encontrado \"0000100000.00\""}},
    {"ValorComBrancos", "TRB0118.txt", troca(1, 35, "   1"),
     {"linha 1, posição 35, campo \"Valor Transferido\": " + kValor + "; encontrado \"   1100000,00\""}},
    {"DataInexistente", "IDE.TXT", troca(1, 15, "31022018"),
     {"linha 1, posição 15, campo \"Data de Geração\": " + kData + "; encontrado \"31022018\""}},
    {"NumeroDaLinhaErrado", "TRB0118.txt", troca(2, 72, "000005"),
     {"linha 2, posição 72, campo \"Sequencial\": o número da linha deve ser 000002; encontrado \"000005\""}},
    {"TotalDoTrailerErrado", "TRB0118.txt", troca(3, 72, "000004"),
     {"linha 3, posição 72, campo \"Sequencial\": o registro 99 deve trazer o número de linhas do arquivo, 000003; "
      "encontrado \"000004\""}},
    {"SemTrailer", "TRB0118.txt", semUltimaLinha(), {"linha 2: o arquivo termina sem o registro 99"}},
    {"TrailerNoMeio", "TRB0118.txt", troca(2, 1, "99"),
     {"linha 2, posição 1, campo \"Tipo de Registro\": registro 99 antes da última linha; encontrado \"99\"",
      "linha 2, posição 3, campo \"Brancos\": campo de brancos com outro conteúdo; encontrado "
      "\"01010011234000000123456X012000000188888880001141109018040000100000,00\""}},
    {"BrancosPreenchidos", "TRB0118.txt", troca(1, 60, "x"),
     {"linha 1, posição 48, campo \"Brancos\": campo de brancos com outro conteúdo; encontrado "
      "\"            x           \""}},
    {"TipoDeRegistroDesconhecido", "TRB0118.txt", troca(2, 1, "12"),
     {"linha 2, posição 1, campo \"Tipo de Registro\": tipo de registro desconhecido; o layout TRB tem 10, 11, 99; "
      "encontrado \"12\""}},
    // "PRAÇA" of the address written in UTF-8 over "ÇA"
    {"Utf8", "ORGAO.TXT", troca(1, 201, "\xC3\x87"),
     {"linha 1, posição 198, campo \"Logradouro do Gestor\": sequência UTF-8 suspeita na coluna 201 (bytes C3 87, "
      "\"Ç\" em UTF-8); o arquivo deve estar em Windows-1252; encontrado \"Ã‡\""}},
    {"CaracteresDeControle", "TRB0118.txt", troca(1, 48, std::string("\t\r", 2)),
     {"linha 1, posição 48, campo \"Brancos\": caractere de controle na coluna 48 (byte 09); encontrado \"<09>\"",
      "linha 1, posição 48, campo \"Brancos\": CR sem LF na coluna 49; encontrado \"<0D>\"",
      "linha 1, posição 48, campo \"Brancos\": campo de brancos com outro conteúdo; encontrado "
      "\"<09><0D>                      \""}},
    {"NomeDesconhecido", "TRB0118.txt", [](std::string&) {},
     {"nome de arquivo desconhecido: não corresponde a nenhum arquivo do tribunal"}, "TRX0118.txt"},
};

class DanoNumArquivo : public ::testing::TestWithParam<CasoDeDano> {};

TEST_P(DanoNumArquivo, IsReportedWithItsLineAndField) {
    const CasoDeDano& c = GetParam();
    // Each case reads a fresh copy, so no damage leaks from one case into another.
    std::string bytes = le(test::demoDelivery() / c.arquivo);
    ASSERT_FALSE(bytes.empty());
    c.dano(bytes);
    const ArquivoVerificado r = verifica(c.outroNome ? c.outroNome : c.arquivo, bytes);
    EXPECT_EQ(textos(r), c.esperado);
    // Below the problem limit, the count of problems equals the number of kept messages.
    EXPECT_EQ(r.totalDeProblemas, static_cast<int>(c.esperado.size()));
}

// Each instance is named after its `caso`, so a failure shows which damage broke.
INSTANTIATE_TEST_SUITE_P(Verificacao, DanoNumArquivo, ::testing::ValuesIn(kDanos),
                         [](const auto& info) { return std::string(info.param.caso); });

TEST(Verificacao, KeepsTheFirstFiftyProblemsOfAFileAndCountsTheRest) {
    // every line one byte short and ended by LF alone: two problems a line
    const std::string bytes = le(test::demoDelivery() / "REC0118.txt");
    std::string danificado;
    int linhas = 0;
    // For each CR LF, the line minus its last character is kept and ended with LF alone; any bytes
    // after the final CR LF are dropped. Every line thus yields two problems.
    for (std::size_t inicio = 0, fim; (fim = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2, ++linhas)
        danificado += bytes.substr(inicio, fim - inicio - 1) + "\n";
    // Guarantees the damaged file has more problems than the limit, so truncation is really
    // exercised.
    ASSERT_GT(2 * linhas, static_cast<int>(kLimiteDeProblemas));

    const ArquivoVerificado r = verifica("REC0118.txt", danificado);
    EXPECT_EQ(r.totalDeProblemas, 2 * linhas);
    ASSERT_EQ(r.problemas.size(), kLimiteDeProblemas);
    EXPECT_EQ(textoDoProblema(r.problemas[48]), "linha 25: a linha termina com LF sem CR");
    EXPECT_EQ(textoDoProblema(r.problemas[49]), "linha 25: a linha tem 159 caracteres; o layout REC pede 160");
}

// A little-endian number of the archive's headers.
std::uint32_t numero32(const std::string& b, std::size_t pos) {
    std::uint32_t n = 0;
    // Builds the value from the highest byte down, so bytes 01 00 00 00 read as 1.
    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(b[pos + static_cast<std::size_t>(i)]);
    return n;
}
void poeNumero32(std::string& b, std::size_t pos, std::uint32_t n) {
    // The inverse of numero32: the low byte goes first.
    for (int i = 0; i < 4; ++i) b[pos + static_cast<std::size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
}

// Where the header with `assinatura` of the entry `nome` starts in the archive's bytes
// (local header "PK\3\4", name at 30; central header "PK\1\2", name at 46).
std::size_t cabecalho(const std::string& zip, std::string_view assinatura, std::size_t inicioDoNome,
                      const std::string& nome) {
    // Tries every occurrence of the signature and returns the first whose name field matches; with
    // no match, the test is failed and offset 0 is returned.
    for (std::size_t pos = zip.find(assinatura); pos != std::string::npos; pos = zip.find(assinatura, pos + 1))
        if (zip.compare(pos + inicioDoNome, nome.size(), nome) == 0) return pos;
    ADD_FAILURE() << nome << " não está no arquivo";
    return 0;
}
std::size_t cabecalhoLocal(const std::string& zip, const std::string& nome) {
    return cabecalho(zip, "PK\x03\x04", 30, nome);
}
std::size_t cabecalhoCentral(const std::string& zip, const std::string& nome) {
    return cabecalho(zip, "PK\x01\x02", 46, nome);
}

struct ArquivoDanificado {
    const char* caso;
    std::function<void(std::string&)> dano;  // done to the bytes of the demo's archive
    std::string problema;                    // of REC0118.txt; the other files pass
};

class ZipDanificado : public ::testing::TestWithParam<ArquivoDanificado> {};

// The archive's list is whole and only one entry is damaged: that file is a problem, and the
// others are still checked. Sizes an entry claims are refused, never allocated.
TEST_P(ZipDanificado, IsAProblemOfTheDamagedFile) {
    // The damaged archive goes in a temporary folder so the demo delivery itself is never altered.
    test::TempDir dir;
    std::string bytes = le(test::demoDelivery() / "NORVA_MENSAL_1_01.zip");
    GetParam().dano(bytes);
    const fs::path zip = dir.path() / "NORVA_MENSAL_1_01.zip";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is verified.
    std::ofstream(zip, std::ios::binary) << bytes;

    const auto arquivos = verificaCaminho(zip, todosOsLayouts());
    // Damage to one entry must not shorten the list: every entry still gets a result.
    EXPECT_EQ(arquivos.size(), test::arquivosDaEntregaDeJaneiro().size());
    for (const auto& a : arquivos) {
        if (a.nome != "REC0118.txt") {
            EXPECT_TRUE(a.ok()) << a.nome;
            continue;
        }
        ASSERT_EQ(a.totalDeProblemas, 1);
        // rfind(..., 0) == 0 checks that the message starts with the expected text; the rest may
        // vary.
        EXPECT_EQ(textoDoProblema(a.problemas[0]).rfind(GetParam().problema, 0), 0u) << textoDoProblema(a.problemas[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Verificacao, ZipDanificado,
    ::testing::Values(
        ArquivoDanificado{"ChecksumQueNaoConfere",
                          [](std::string& b) {
                              // Offset 16 of a central header is the stored CRC-32. Flipping one
                              // bit there leaves the data and local header intact, so only the
                              // checksum comparison can fail.
                              const std::size_t crc = cabecalhoCentral(b, "REC0118.txt") + 16;
                              poeNumero32(b, crc, numero32(b, crc) ^ 0x00010000u);
                          },
                          "não foi possível ler o arquivo: conteúdo danificado: a soma de verificação (CRC) não "
                          "confere"},
        ArquivoDanificado{"ByteTrocadoNosDadosCompactados",
                          [](std::string& b) {
                              const std::size_t local = cabecalhoLocal(b, "REC0118.txt");
                              // Compressed data starts after the 30-byte local header, the name
                              // (length at offset 26) and the extra field (length at offset 28),
                              // each length a little-endian 16-bit value.
                              const std::size_t dados = local + 30 + (static_cast<unsigned char>(b[local + 26]) |
                                                                      static_cast<unsigned char>(b[local + 27]) << 8) +
                                                        (static_cast<unsigned char>(b[local + 28]) |
                                                         static_cast<unsigned char>(b[local + 29]) << 8);
                              // Offset 18 of the local header is the compressed size, so this
                              // flips a bit midway through the data. Only the common prefix of the
                              // message is expected, since the reported cause may vary.
                              b[dados + numero32(b, local + 18) / 2] ^= 0x10;
                          },
                          "não foi possível ler o arquivo: "},
        ArquivoDanificado{"TamanhoMaiorQueQualquerArquivoDoTribunal",  // 3 GB of a few bytes
                          [](std::string& b) {
                              // The uncompressed size sits at offset 22 locally and 24 centrally;
                              // both are set so the two headers agree on the oversized claim.
                              poeNumero32(b, cabecalhoLocal(b, "REC0118.txt") + 22, 3'000'000'000u);
                              poeNumero32(b, cabecalhoCentral(b, "REC0118.txt") + 24, 3'000'000'000u);
                          },
                          "o arquivo tem 3000000000 bytes, mais do que qualquer arquivo do tribunal pode ter"}),
    [](const auto& info) { return std::string(info.param.caso); });

// A court file of a folder that cannot be read is reported, not passed over.
TEST(Verificacao, AFolderFileThatCannotBeReadIsAProblem) {
    test::TempDir dir;
    fs::copy_file(test::demoDelivery() / "TRB0118.txt", dir.path() / "TRB0118.txt");
    // A dangling symlink and a directory stand under court-file names, giving two unreadable
    // entries beside one good file.
    fs::create_symlink(dir.path() / "nao_existe.txt", dir.path() / "REC0118.txt");
    fs::create_directory(dir.path() / "AOP0118.txt");

    const auto arquivos = verificaCaminho(dir.path(), todosOsLayouts());
    // Results come back sorted by name: AOP0118.txt, REC0118.txt, TRB0118.txt.
    ASSERT_EQ(arquivos.size(), 3u);
    EXPECT_EQ(arquivos[0].nome, "AOP0118.txt");
    EXPECT_EQ(textos(arquivos[0]),
              std::vector<std::string>{"não foi possível ler o arquivo: O caminho é uma pasta, não um arquivo"});
    EXPECT_EQ(arquivos[1].nome, "REC0118.txt");
    EXPECT_EQ(textos(arquivos[1]),
              std::vector<std::string>{"não foi possível ler o arquivo: Arquivo ou pasta não encontrado"});
    // The copied TRB0118.txt still passes, so the unreadable neighbours do not stop the rest of
    // the folder from being checked.
    EXPECT_TRUE(arquivos[2].ok());
}

}  // namespace
}  // namespace lurpa::exporter
