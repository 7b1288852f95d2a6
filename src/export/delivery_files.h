#pragma once
// The court files of a delivery read back from disk, for the checks and comparisons made
// after a run: one court file, the ".txt" files of a folder (by name) or every file of the
// run's ZIP archive (in the archive's order). Only reads: files are opened read-only and an
// archive is never written back.

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace lurpa::exporter {

struct LayoutArquivo;

struct ArquivoDaEntrega {
    std::string nome;      // the file's name (inside an archive, its path there)
    std::string conteudo;  // its bytes
};

// A path that cannot be read as a delivery: missing, unreadable, or holding no court file.
class ErroDeLeitura : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest court file of these layouts: its widest line, CR LF included, on every line the
// six digits of the line number can count. A size above it is no court file, whatever the
// name says.
std::uint64_t maiorArquivoPossivel(std::span<const LayoutArquivo* const> layouts);

// The files at `caminho`: a folder's ".txt" files sorted by name, a ZIP archive's files, or
// the one file named. Throws ErroDeLeitura, also for a file larger than any court file of
// `layouts` can be (an archive's entry is read in pieces and never trusted for its size) and
// for an archive's entry whose bytes do not match its checksum.
std::vector<ArquivoDaEntrega> leEntrega(const std::filesystem::path& caminho,
                                        std::span<const LayoutArquivo* const> layouts);

// True for a name ending in ".txt", in any letter case.
bool temExtensaoTxt(std::string_view nome);

}  // namespace lurpa::exporter
