#pragma once
// The delivery's ZIP archive: the files of a run, each under its bare name, in the order they
// were created, deflated at the highest level.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace lurpa::exporter {

struct ResultadoZip {
    bool ok = false;
    std::string motivo;  // why the archive could not be written
};

// Packs the files of ListaArq (full paths) into the archive FileNomeArq, replacing an
// existing one. The archive is written under a temporary name in the same folder and takes
// its name only when complete, so a failure leaves no archive at all. Archives with a
// password are not made (UsaSenha must be false).
ResultadoZip ZIP(const std::vector<std::string>& ListaArq, const std::string& FileNomeArq, bool UsaSenha);

// Removes the archive FileNomeArq and what an interrupted ZIP may have left beside it (its
// temporary files, "<name>.tmp" and "<name>.tmp.*"): a run about to write that archive starts
// from a folder that holds no delivery of it.
void removeArquivoCompactado(const std::string& FileNomeArq);

// An archive, or one of its entries, that cannot be read: its words, in Portuguese where the
// reason is one a clerk meets (a damaged entry, a file that is no archive, a cut archive).
class ErroDoZip : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One file of an archive being read, read in pieces so that no entry is ever held whole: an
// archive may claim anything about its entries' sizes.
class EntradaDoZip {
public:
    std::string nome;
    std::uint64_t tamanho = 0;  // the uncompressed size the archive claims

    // Up to n bytes more of the entry; 0 at its end. Throws ErroDoZip when the entry is
    // damaged: its bytes do not match the checksum (CRC) or the size the archive records.
    std::size_t le(char* destino, std::size_t n);

    struct Aberta;
    explicit EntradaDoZip(Aberta& aberta) : aberta_(aberta) {}

private:
    Aberta& aberta_;
    std::uint64_t lidos_ = 0;
};

// Calls visita for each file of the archive (folders skipped), in the archive's order. The
// archive is only read. Throws ErroDoZip when it cannot be opened or its list is damaged.
void percorreZip(const std::filesystem::path& caminho, const std::function<void(EntradaDoZip&)>& visita);

}  // namespace lurpa::exporter
