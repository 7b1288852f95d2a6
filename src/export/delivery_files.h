#pragma once
// The court files of a delivery read back from disk, for the checks and comparisons made
// after a run: one court file, the ".txt" files of a folder (by name) or every file of the
// run's ZIP archive (in the archive's order). Only reads: files are opened read-only and an
// archive is never written back.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace lurpa::exporter {

struct ArquivoDaEntrega {
    std::string nome;      // the file's name (inside an archive, its path there)
    std::string conteudo;  // its bytes
};

// A path that cannot be read as a delivery: missing, unreadable, or holding no court file.
class ErroDeLeitura : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The files at `caminho`: a folder's ".txt" files sorted by name, a ZIP archive's files, or
// the one file named. Throws ErroDeLeitura.
std::vector<ArquivoDaEntrega> leEntrega(const std::filesystem::path& caminho);

// True for a name ending in ".txt", in any letter case.
bool temExtensaoTxt(std::string_view nome);

}  // namespace lurpa::exporter
