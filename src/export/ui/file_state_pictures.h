#pragma once
// The five state pictures of the generation window's file list, drawn in code.

#include <QIcon>

#include "export/engine/run_observer.h"

namespace lurpa::ui {

QIcon fileStateIcon(exporter::FileState state);

}  // namespace lurpa::ui
