# Precompiled headers. Parsing Qt's headers is most of the time a file takes to
# compile, so every library that builds on Qt compiles them once for all its
# files, and the tests of one folder share one set (tests are one file each,
# so a set of their own would cost as much as it saves).

set(SV_PCH_CORE
  <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <vector>
  <QByteArray> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QObject> <QString>
  <QStringList> <QTimer> <QVariant>
  <QtSql/QSqlError> <QtSql/QSqlQuery>)

set(SV_PCH_WIDGETS ${SV_PCH_CORE}
  <QApplication> <QCheckBox> <QDialog> <QLabel> <QLineEdit> <QListWidget>
  <QPainter> <QPixmap> <QPushButton> <QVBoxLayout> <QWidget>)

set(SV_PCH_TEST ${SV_PCH_WIDGETS} <QTemporaryDir> <QTest>)

option(SV_PCH "Precompile the Qt headers" ON)

# The Qt modules every test is built against: one set of compile definitions
# for every test of a folder, so they can share one precompiled set.
set(SV_TEST_QT Qt6::Test Qt6::Widgets Qt6::Gui Qt6::Sql Qt6::Network)

# The shared set of the tests in the calling folder, made on first use.
function(sv_test_pch out)
  string(REPLACE "${CMAKE_SOURCE_DIR}" "" rel "${CMAKE_CURRENT_SOURCE_DIR}")
  string(MAKE_C_IDENTIFIER "sv_pch${rel}" pch)
  if(NOT TARGET ${pch})
    add_library(${pch} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
    target_link_libraries(${pch} PRIVATE sv_test_support ${SV_TEST_QT})
    target_precompile_headers(${pch} PRIVATE ${SV_PCH_TEST})
  endif()
  set(${out} ${pch} PARENT_SCOPE)
endfunction()

# Whether `target` builds on Qt, through its own links or those of the
# libraries it links.
function(sv_builds_on_qt target out)
  set(${out} FALSE PARENT_SCOPE)
  get_target_property(libs ${target} LINK_LIBRARIES)
  if(NOT libs)
    return()
  endif()
  foreach(lib IN LISTS libs)
    if(lib MATCHES "^Qt6::")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${lib})
      get_target_property(imported ${lib} IMPORTED)
      if(NOT imported)
        sv_builds_on_qt(${lib} qt)
        if(qt)
          set(${out} TRUE PARENT_SCOPE)
          return()
        endif()
      endif()
    endif()
  endforeach()
endfunction()

# Every library below `dir` that builds on Qt gets its own set: widgets for the
# window libraries, QtCore and QtSql for the rest. Libraries without Qt (the
# panel gauge and its feed) are left alone.
function(sv_library_pch dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC|SHARED|MODULE)_LIBRARY$")
      continue()
    endif()
    sv_builds_on_qt(${t} qt)
    if(NOT qt)
      continue()
    endif()
    get_target_property(libs ${t} LINK_LIBRARIES)
    if(t MATCHES "_ui$" OR "${libs}" MATCHES "Qt6::Widgets")
      target_precompile_headers(${t} PRIVATE ${SV_PCH_WIDGETS})
    else()
      target_precompile_headers(${t} PRIVATE ${SV_PCH_CORE})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    sv_library_pch(${sub})
  endforeach()
endfunction()
