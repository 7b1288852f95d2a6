#pragma once
// The demo's January delivery of the prefeitura (entity 1), generated once per test process
// from demoInstallation(): the folder holding its court files and NORVA_MENSAL_1_01.zip.
// Tests share it: read it, never change it.

#include <filesystem>

namespace lurpa::test {

const std::filesystem::path& demoDelivery();

}  // namespace lurpa::test
