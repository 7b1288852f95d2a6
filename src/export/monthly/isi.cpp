// ISI: the supplier of the software that produced the delivery, and the entity's
// transparency portal. One record, written whatever the database holds.

#include "base/funcoes.h"
#include "export/monthly/common.h"
#include "base/fornecedor.h"
#include "export/monthly/monthly.h"

namespace lurpa::exporter {
namespace {

void validaLinkPortal(TDMArqs& arqs, const std::string& link) {
    if (!link.empty()) return;  // a link of blanks is accepted
    arqs.Log("M.ISI.0001", "Link Portal Transparência inválido", "E", arqs.Arq,
             "Campo \"Link Portal Transparência\" não pode ser vazio",
             "Entre no Módulo Contas > Menu Cadastros Auxiliares > 13 - Entidades Contábeis", arqs.Seq);
}

}  // namespace

void ISI(TDMArqs& arqs, const std::string& mes) {
    arqs.Criar_Arquivo(nomeArquivoMensal("ISI", mes, arqs.Exerc));
    const db::DataSet entidade =
        arqs.SQL("select first 1 LINK_PORTALTRANSP from tabempresa where empresa = ?", {arqs.TodasEntidades});
    const std::string link = entidade.empty() ? std::string() : entidade[0]["LINK_PORTALTRANSP"].asString();
    const Fornecedor& f = kFornecedor;

    validaLinkPortal(arqs, link);
    arqs.GravaLinha(arqs.Ret("N", "10", 2)                              //   1 record type
                    + arqs.Ret("N", f.cnpj, 14)                         //   3 supplier's CNPJ
                    + arqs.Ret("N", "2", 1)                             //  17 fixed indicator
                    + arqs.Ret("S", f.razaoSocial, 100)                 //  18 supplier's company name
                    + arqs.Ret("S", f.endereco, 50)                     // 118 supplier's street address
                    + arqs.Ret("S", f.bairro, 20)                       // 168 supplier's district
                    + arqs.Ret("S", f.cidade, 20)                       // 188 supplier's city
                    + arqs.Ret("S", f.estado, 2)                        // 208 supplier's state
                    + arqs.Ret("S", f.cep, 8)                           // 210 supplier's postal code
                    + arqs.Ret("S", f.telefone, 10)                     // 218 supplier's telephone
                    + arqs.Ret("S", f.email, 80)                        // 228 supplier's e-mail
                    + arqs.Ret("S", f.cpfResponsavel, 11)               // 308 responsible person's CPF
                    + arqs.Ret("S", f.nomeResponsavel, 50)              // 319 responsible person's name
                    + arqs.Ret("S", f.emailResponsavel, 100)            // 369 responsible person's e-mail
                    + arqs.Ret("S", f.nomeSoftware, 50)                 // 469 software name
                    + arqs.Ret("S", Peganumero(GetBuildInfo("")), 10)   // 519 software version, digits only
                    + arqs.Ret("N", "1", 1)                             // 529 fixed indicator
                    + arqs.Ret("S", link, 100)                          // 530 transparency portal link
                    + arqs.Ret("N", "1", 1)                             // 630 fixed indicator
                    + arqs.Ret("N", "1", 1)                             // 631 fixed indicator
                    + arqs.Ret("N", "1", 1)                             // 632 fixed indicator
                    + arqs.Ret("N", std::to_string(arqs.Seq), 6));      // 633 line number
    arqs.Fechar_Arquivo(630);
}

}  // namespace lurpa::exporter
