#pragma once
// The record generators of the monthly balance ("BALANCETE MENSAL") and the payroll file,
// one per file code, each in its own source file of this folder.

#include <string>

#include "export/engine/tdmarqs.h"

namespace lurpa::exporter {

void IDE(TDMArqs& arqs, const std::string& mes);
void ORGAO(TDMArqs& arqs, const std::string& mes);
void ISI(TDMArqs& arqs, const std::string& mes);
void UOC(TDMArqs& arqs, const std::string& mes);
void REC(TDMArqs& arqs, const std::string& mes);
void ARE(TDMArqs& arqs, const std::string& mes);
void CTB(TDMArqs& arqs, const std::string& mes);
void TRB(TDMArqs& arqs, const std::string& mes);
void TFR(TDMArqs& arqs, const std::string& mes);
void DFR(TDMArqs& arqs, const std::string& mes);

}  // namespace lurpa::exporter
