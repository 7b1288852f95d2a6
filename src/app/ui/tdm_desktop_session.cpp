/*
 * Forwards each session call to the data module held by reference; the exercício is its cliente
 * value for "MEXER".
 */
#include "app/ui/tdm_desktop_session.h"

#include "db/tdm.h"

namespace lurpa::ui {

void TdmDesktopSession::startUp() { dm_.startUp(); }

std::string TdmDesktopSession::exercicio() { return dm_.cliente("MEXER"); }

std::string TdmDesktopSession::caption() { return db::TDM::CaptionForm(); }

}  // namespace lurpa::ui
