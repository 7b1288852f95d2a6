#pragma once
// The court's list of the state's municipalities and their organs, read by the configuration
// window from "GO_MUNICIPIO_ORGAO.XML" in the product's TABDEF folder. The file is XML:
//
//   <MUNICIPIOS>
//     <MUNICIPIO CodMunicipio="0987" Municipio="..." codOrgao="01" Orgao="..." Tipo="..."
//                CodTipoOrgao="1"/>
//   </MUNICIPIOS>
//
// (one element per municipality and organ, the attributes named as the fields of the list).

#include <QString>
#include <vector>

namespace lurpa::ui {

struct MunicipioTce {
    QString CodMunicipio;
    QString Municipio;
    QString codOrgao;
    QString Orgao;
    QString Tipo;
    QString CodTipoOrgao;
};

// The rows of the file; none when it is missing or unreadable.
std::vector<MunicipioTce> carregaMunicipios(const QString& file);

}  // namespace lurpa::ui
