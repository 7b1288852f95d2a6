#pragma once
// The delivery's ZIP archive: the files of a run, each under its bare name, in the order they
// were created, deflated at the highest level.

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

}  // namespace lurpa::exporter
