# Precompiled headers shared across the build.
#
# Most of a translation unit's compile time here is spent parsing the same Qt
# and standard headers again. Each set below is compiled once, by a small donor
# target, and every library, program and test reuses the set that matches its
# Qt modules. A precompiled header is valid only where the Qt defines it saw are
# the same (QtTest's main macro differs with and without QtWidgets), hence one
# donor per module level; GCC warns (-Winvalid-pch) of any target that cannot
# use its set. -DSV_PRECOMPILE=OFF compiles every source with only the headers
# it includes itself, which shows an include a source lacks.
option(SV_PRECOMPILE "Reuse precompiled Qt and standard headers" ON)

set(SV_PCH_CORE
  <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <limits> <memory>
  <optional> <span> <string> <string_view> <utility> <vector>
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash>
  <QList> <QObject> <QPointer> <QRegularExpression> <QSet> <QString> <QStringList>
  <QStringView> <QTextStream> <QTimer> <QVariant>)
set(SV_PCH_GUI ${SV_PCH_CORE}
  <QColor> <QFont> <QFontMetrics> <QFontMetricsF> <QGuiApplication> <QImage>
  <QPainter> <QPainterPath> <QPixmap> <QRect> <QRectF>)
set(SV_PCH_WIDGETS ${SV_PCH_GUI}
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGroupBox> <QLabel> <QLineEdit>
  <QListWidget> <QMouseEvent> <QPushButton> <QRadioButton> <QVBoxLayout> <QWidget>)
set(SV_PCH_TEST <QProcess> <QSignalSpy> <QTemporaryDir> <QTest>)

# The test-data lookup macro is not used; its per-folder paths would keep the
# tests from sharing one precompiled header.
set(SV_TEST_PCH_OPTIONS -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)

function(_sv_pch_donor name headers)
  add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_donor.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE ${headers})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

if(SV_PRECOMPILE)
  _sv_pch_donor(sv_pch_core "${SV_PCH_CORE}" Qt6::Core)
  _sv_pch_donor(sv_pch_gui "${SV_PCH_GUI}" Qt6::Gui)
  _sv_pch_donor(sv_pch_widgets "${SV_PCH_WIDGETS}" Qt6::Widgets)
  # Every test links the platform (Sql, Network) and the shipped fonts (Gui).
  _sv_pch_donor(sv_pch_test "${SV_PCH_GUI};${SV_PCH_TEST}" Qt6::Gui Qt6::Sql Qt6::Network Qt6::Test)
  _sv_pch_donor(sv_pch_test_widgets "${SV_PCH_WIDGETS};${SV_PCH_TEST}"
                Qt6::Widgets Qt6::Sql Qt6::Network Qt6::Test)
  target_compile_options(sv_pch_test PRIVATE ${SV_TEST_PCH_OPTIONS})
  target_compile_options(sv_pch_test_widgets PRIVATE ${SV_TEST_PCH_OPTIONS})
endif()

# The highest Qt module level among what `target` links, directly or not:
# Widgets, Gui, Core or nothing.
function(sv_qt_level out target)
  set(queue ${target})
  set(seen "")
  set(level "")
  while(queue)
    list(POP_FRONT queue t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    if(t STREQUAL "Qt6::Widgets")
      set(level Widgets)
      break()
    elseif(t STREQUAL "Qt6::Gui" OR t STREQUAL "Qt6::Multimedia")
      set(level Gui)
    elseif(t MATCHES "^Qt6::" AND NOT level)
      set(level Core)
    endif()
    # Qt's own targets are followed too: PrintSupport brings Widgets.
    get_target_property(imported ${t} IMPORTED)
    if(imported)
      set(direct "")
    else()
      get_target_property(direct ${t} LINK_LIBRARIES)
    endif()
    get_target_property(interface ${t} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS direct interface)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" lib "${lib}")
      if(lib AND NOT lib MATCHES "NOTFOUND$")
        list(APPEND queue ${lib})
      endif()
    endforeach()
  endwhile()
  set(${out} "${level}" PARENT_SCOPE)
endfunction()

# A test program reuses the test set of its module level.
function(sv_precompile_test target)
  target_compile_options(${target} PRIVATE ${SV_TEST_PCH_OPTIONS})
  if(NOT SV_PRECOMPILE)
    return()
  endif()
  sv_qt_level(level ${target})
  if(level STREQUAL "Widgets")
    target_precompile_headers(${target} REUSE_FROM sv_pch_test_widgets)
  else()
    target_precompile_headers(${target} REUSE_FROM sv_pch_test)
  endif()
endfunction()

# Every other C++ target below `dir` that uses Qt reuses the set of its level;
# the plug-in gauge and its feed (no Qt) and Qt's generated resource targets are left as they are.
function(sv_precompile_targets dir)
  if(NOT SV_PRECOMPILE)
    return()
  endif()
  sv_targets_below(targets ${dir})
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(reuse ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(sources ${target} SOURCES)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" OR reuse
       OR target MATCHES "^sv_pch_|_resources_[0-9]+$" OR NOT sources MATCHES "\\.cpp(;|$)")
      continue()
    endif()
    sv_qt_level(level ${target})
    if(level STREQUAL "Widgets")
      target_precompile_headers(${target} REUSE_FROM sv_pch_widgets)
    elseif(level STREQUAL "Gui")
      target_precompile_headers(${target} REUSE_FROM sv_pch_gui)
    elseif(level STREQUAL "Core")
      target_precompile_headers(${target} REUSE_FROM sv_pch_core)
    endif()
  endforeach()
endfunction()
