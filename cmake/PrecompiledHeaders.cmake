# Precompiled headers: most of a translation unit's compile time here is
# spent parsing the same Qt headers again. Each library gets the headers its
# layer uses everywhere; the test programs of one layer share one
# precompiled header, built by the first of them (they have the same flags).
#
# Configure with -DVORTILO_PCH=OFF to check that every file includes what it
# uses.
option(VORTILO_PCH "Precompile the common Qt and standard headers" ON)

set(vortilo_pch_core
    <algorithm> <cmath> <functional> <memory> <optional> <string> <vector>
    <QByteArray> <QFile> <QFileInfo> <QList> <QObject> <QString> <QStringList>)
set(vortilo_pch_gui ${vortilo_pch_core} <QColor> <QFont> <QImage> <QPainter> <QPointF>)
set(vortilo_pch_ui
    ${vortilo_pch_gui} <QAction> <QApplication> <QCheckBox> <QGridLayout> <QLabel>
    <QLineEdit> <QMainWindow> <QMenu> <QMenuBar> <QPushButton> <QToolButton> <QVBoxLayout>
    <QWidget>)

# vortilo_precompile(target core|gui|ui)
function(vortilo_precompile target set)
  if(VORTILO_PCH)
    target_precompile_headers(${target} PRIVATE ${vortilo_pch_${set}})
  endif()
endfunction()

# vortilo_precompile_test(target group core|gui|ui): the first test of each
# group (tests linking the same libraries, so with the same flags) builds the
# header, the others reuse it.
function(vortilo_precompile_test target group set)
  if(NOT VORTILO_PCH)
    return()
  endif()
  # A test includes its own moc output: its generated mocs_compilation.cpp is
  # empty and would only pay for loading the header.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  get_property(owner GLOBAL PROPERTY vortilo_pch_test_${group})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${vortilo_pch_${set}} <QtTest>)
    set_property(GLOBAL PROPERTY vortilo_pch_test_${group} ${target})
  endif()
endfunction()
