#pragma once
// The demo's January delivery of the prefeitura (entity 1), generated once per test process
// from demoInstallation(): the folder holding its court files and NORVA_MENSAL_1_01.zip.
// Tests share it: read it, never change it.

#include <filesystem>
#include <string>
#include <vector>

namespace lurpa::test {

const std::filesystem::path& demoDelivery();

// The files of that delivery in the run's order: one per monthly file built so far.
std::vector<std::string> arquivosDaEntregaDeJaneiro();

}  // namespace lurpa::test
