/*
 * Generates the demo's January monthly delivery once per process into entrega_mensal_1_01 beside
 * the demo installation, and lists the file names such a run should produce. demoDelivery() runs
 * the monthly generators through TDMArqs inside a function-local static, so later calls return the
 * same folder without running again. A failed run is recorded as a test failure, but the folder is
 * still returned.
 */
#include "support/demo_delivery.h"

#include <gtest/gtest.h>

#include "db/tdm.h"
#include "export/engine/tdmarqs.h"
#include "export/generator_table.h"
#include "support/recording_messenger.h"
#include "support/tavudb_fixture.h"

namespace lurpa::test {

namespace fs = std::filesystem;

const fs::path& demoDelivery() {
    static const fs::path pasta = [] {
        const fs::path saida = demoInstallation().parent_path() / "entrega_mensal_1_01";
        fs::create_directories(saida);
        RecordingMessenger mensageiro;  // the run's final message
        db::TDM dm(demoInstallation() / "TAVU.INI");
        exporter::RunObserver observador;
        exporter::TDMArqs arqs(dm, observador);
        const auto resultado = arqs.Gera_arquivos(exporter::contextoDaEscolha("MENSAL", "01", "1", saida, true),
                                                  exporter::geradoresDoTipo(exporter::TipoEntrega::MENSAL));
        EXPECT_EQ(resultado, exporter::RunOutcome::Success);
        return saida;
    }();
    return pasta;
}

std::vector<std::string> arquivosDaEntregaDeJaneiro() {
    std::vector<std::string> nomes;
    for (const auto& g : exporter::geradoresDoTipo(exporter::TipoEntrega::MENSAL)) {
        // Generators marked not to run produce no file and are left out.
        if (!g.gerar) continue;
        const std::string codigo = g.codigo;
        // IDE and ORGAO keep fixed names; every other code gets 0118 and a lower-case extension.
        nomes.push_back(codigo == "IDE" || codigo == "ORGAO" ? codigo + ".TXT" : codigo + "0118.txt");
    }
    return nomes;
}

}  // namespace lurpa::test
