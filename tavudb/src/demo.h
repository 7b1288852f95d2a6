#pragma once
// The demo installation: the accounting product's folders and databases for a fictitious
// municipality of Goiás, Santa Luzia do Araguamirim, fiscal year 2018, with four entities
// (prefeitura, câmara, FUNDEB fund, health fund). Everything is invented.

#include <filesystem>

namespace lurpa::tavudb {

// Lays out a complete local installation in dir (created when missing):
//   TAVU.INI               section [TAVU]: Ano=2018, local mode, Caminho_Base_Dados=dir
//   ARQ2018/TAVU2018.FDB   the accounting database with the demo's rows
//   TABDEF/TCE_PCASP.FDB   the reference database
//   TABDEF/GO_MUNICIPIO_ORGAO.XML  the court's list of municipalities
// Databases already there are replaced. escala (1 or more) sizes the movements: 1 is small
// and quick, larger values make bigger years for benchmarks. The content depends on escala
// only, never on the date or the machine.
void buildDemo(const std::filesystem::path& dir, int escala = 1);

}  // namespace lurpa::tavudb
