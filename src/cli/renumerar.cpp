/*
 * Checks the month and the entity, connects, and runs acertaSequencial over that month, turning
 * its outcome into messages and an exit status. A refusal and any other exception both answer 1; a
 * UsageError from the option checks is not caught here.
 */
#include "cli/renumerar.h"

#include <iostream>

#include "cli/options.h"
#include "cli/startup.h"
#include "db/tdm.h"
#include "registers/renumeracao_contabil.h"

namespace lurpa::cli {

const char* const kUsoDoRenumerar =
    "uso: lurpago renumerar --mes MM --entidade N [--ini ARQUIVO]\n"
    "Numera os lançamentos contábeis do mês da entidade para o tribunal, como o botão\n"
    "\"Acerto Seq.Contábil\": um número por grupo (tipo, data, evento e chave), continuando do\n"
    "maior número do mês anterior. Todos os grupos ou nenhum.\n"
    "  --mes       mês de referência, 01 a 12\n"
    "  --entidade  número da entidade\n"
    "  --ini       o arquivo INI do sistema de contabilidade\n"
    "Saída: 0 numerado, 1 recusado ou falha do banco (nada alterado), 2 uso incorreto.\n";

int renumerar(const std::vector<std::string>& args) {
    const Options opts(args, {"--mes", "--entidade", "--ini"}, {"--help"});
    if (opts.flag("--help")) {
        std::cout << kUsoDoRenumerar;
        return 0;
    }
    // required runs first, so a missing option reports "informe ..." before mes() and entidade()
    // parse; their results can then be dereferenced without a check.
    opts.required("--mes");
    opts.required("--entidade");
    const int mes = *opts.mes();
    const std::int64_t entidade = *opts.entidade();
    return withDataModule(opts.value("--ini"), [&](db::TDM& dm) {
        try {
            const registers::ResultadoAcerto r = registers::acertaSequencial(dm.Conexao(), mes, entidade);
            std::cout << "Acerto de Sequencial do Lançamento efetuado com sucesso!!!\n";
            // With zero groups the month had no entries, and primeiro and ultimo are not printed.
            if (r.grupos > 0)
                std::cout << "Grupos numerados: " << r.grupos << ", de " << r.primeiro << " a " << r.ultimo << ".\n";
            else
                std::cout << "Nenhum lançamento no mês.\n";
            return 0;
        } catch (const registers::AcertoRecusado& e) {
            std::cout << "Aviso: " << e.what() << '\n';
            return 1;
        } catch (const std::exception& e) {
            std::cerr << "lurpago renumerar: nada foi alterado: " << e.what() << '\n';
            return 1;
        }
    });
}

}  // namespace lurpa::cli
