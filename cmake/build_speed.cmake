# What keeps a cold build short on a small machine. Most of a unit's compile time is spent parsing
# Qt's and the standard library's headers, once for every .cpp file. Two remedies, each on its own
# switch so that either can be turned off to check a file on its own:
#  - precompiled headers: every large target parses its common headers once (merivane_precompile);
#  - unity builds: the files of the libraries and of the test programs are compiled in batches of a
#    few files of one folder, so the headers are parsed (and, in an optimised build, the inline
#    functions of Qt compiled) once per batch (merivane_unity_build).
# Files compiled together share one translation unit: two helpers of one name in anonymous
# namespaces of two files of a batch clash ("redefinition of ...", or "call ... is ambiguous" when
# their parameters differ only by defaults), or, worse, when their parameters differ, the helper of
# one file can be the better match for a call in a later file (string literals against `const
# char*` rather than QString), which the compiler takes without a word: the other helper then shows
# only as an unused function. The test BuildBatches.FilesKeepTheirNamesApart
# (scripts/check-unity-batches, run by ctest) reads every batch of the build and fails on a
# file-level name that two of its files define. Give one of them a name of its own that says what
# it does; a helper that several files copy word for word belongs once in a shared place
# (tests/support for the tests; for the libraries the feature's own shared header, its domain, or
# src/core). Leave a file out of the batches with merivane_compile_alone only where renaming would
# be large. What a file declares at file level reaches every later file of its batch: a `using
# namespace`, a using-declaration (a test's own helper then meets the shared one of the same name),
# the enumerators of an unscoped enum, a macro.
# Both are on in every configuration; a clash shows only in a build that has them on, so a file
# added to a library or a test program is checked by the first build of it. Measured cold with
# GCC 12 on samples, processor time (user + system, no compiler cache, a machine of 8 cores loaded
# to 11-14):
#                             one by one   headers precompiled   one batch   batch + headers
#   8 ledger files, -O0 -g1      55-59 s          27 s              14 s          11 s
#   8 widget files, -O0 -g1      39-56 s          12 s              11 s         7.6 s
#   8 ledger files, -O2          59 s             32 s              19 s          16 s
# and precompiling a target's headers costs 9-11 s once. The test programs are most of what a whole
# build compiles. Their units' compile times summed from .ninja_log, cold (no compiler cache, -O0
# -g1), before their files were batched (-j8) and after (-j4 on 6 of the 8 cores, load 8-14):
#                   before                after
#   ui_tests        2,435 s (137 units)   1,322 s (49 units)
#   domain_tests    1,110 s (144)           711 s (50)
#   data_tests      1,080 s (56)            908 s (28)
#   pdf_tests          77 s (13)             78 s (11)
# (Those figures were taken while a file alone in its folder group was still compiled alone: 13 of
# data_tests' 28 units were such files. They are now batched together, see merivane_unity_build.)
# Packing the test programs' small folder groups as well then took domain_tests from 36 units to 25
# and from 534 s to 384 s (cold, -j4 on 4 of the 8 cores, load 8-11); data_tests from 15 units to
# 10, ui_tests from 34 to 23, pdf_tests from 4 to 3.
# The optimised configurations compile at -O2 (CMakePresets.json), not at CMake's -O3 for Release:
# -O3 took 9-10 % more processor time on batches of the data and widget layers, for code that is
# mostly waiting on the user, the network or the disk.
# GCC frees its own memory by collecting garbage: the first time once its heap passes a size it
# takes from the machine's memory, then whenever the heap has grown by a share of it. A batch of the
# data layer or of a test program reaches one to two gigabytes, so it was collected over and over.
# With the first collection at 1 GiB and the next ones at each doubling, six batches (of three
# libraries and three test programs, -O0 -g1), each compiled twice each way in turns on a core of
# its own, took 719 s of processor time instead of 749 s (-4 %; the data layer's batch 150 s
# instead of 166 s), at peaks 10-40 % higher (2.3 GB at most, as before).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(--param=ggc-min-heapsize=1048576 --param=ggc-min-expand=100)
endif()
option(MERIVANE_PRECOMPILED_HEADERS "Precompile the common headers of each large target" ON)
option(MERIVANE_UNITY_BUILD "Compile the libraries and the test programs in batches of files" ON)
set(MERIVANE_UNITY_BATCH_SIZE 8 CACHE STRING "Most files compiled together in one batch")

# The headers nearly every file of a layer includes. Only headers that rarely change: a change to
# one of them recompiles the whole target.
set(merivane_pch_core
  <algorithm> <functional> <map> <memory> <optional> <utility> <variant> <vector>
  <QByteArray> <QDate> <QDateTime> <QHash> <QList> <QObject> <QPointer> <QSet> <QString>
  <QStringList> <QTimer> <QCoro/QCoroTask>)
set(merivane_pch_gui <QColor> <QFont> <QImage> <QPainter> <QPainterPath>)
set(merivane_pch_widgets
  <QBoxLayout> <QComboBox> <QDialog> <QEvent> <QHBoxLayout> <QLabel> <QLineEdit> <QMouseEvent>
  <QPushButton> <QScrollArea> <QStackedWidget> <QToolButton> <QVBoxLayout> <QWidget>)
set(merivane_pch_tests <gtest/gtest.h> <gmock/gmock.h>)
set(merivane_pch_bench <benchmark/benchmark.h>)

#   merivane_precompile(<target> <header list names...>)
# Precompiles the headers of the named lists above for <target>.
function(merivane_precompile target)
  if(NOT MERIVANE_PRECOMPILED_HEADERS)
    return()
  endif()
  set(headers "")
  foreach(list ${ARGN})
    list(APPEND headers ${merivane_pch_${list}})
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

#   merivane_unity_build(<target> [PACK])
# Compiles the target's .cpp files in batches of at most MERIVANE_UNITY_BATCH_SIZE files of one
# folder group (a feature folder under features/, a folder under core/, or else the file's own
# folder), in the order of their names; the files alone in their group share batches. With PACK,
# every group smaller than a batch is packed whole with the next ones, as many as fit: most features
# keep two to five files in one layer's folder, and a batch of two parses and compiles the same
# headers and templates as a batch of eight (about a third fewer batches). The libraries and the
# test programs are packed; the test files keep many helpers under the same few names (a company, a
# sale), which packing brings into one batch from several features: the check above guards that
# trap, for every batch of every target. A file added to one feature moves that feature's batch
# (and, packed, the batches after it only when it overflows), so the compiler cache keeps the
# others. Files with compile definitions or options of their own are compiled alone.
# The batch files are written here rather than by CMake's own unity build, whose files include
# each source by its absolute path: that path reaches the compiler's output, so a clone or
# worktree in another folder would miss the compiler cache for every batch. Ours include each
# source by its path relative to the batch file (the presets put the build folder inside the
# source folder), and a batch file is rewritten only when its list changes, so an unchanged batch is
# neither recompiled after a fresh configure nor missed by the cache.
function(merivane_unity_build target)
  cmake_parse_arguments(PARSE_ARGV 1 unity "PACK" "" "")
  if(NOT MERIVANE_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(keys "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${target_dir}" NORMALIZE OUTPUT_VARIABLE path)
    get_source_file_property(skip "${path}" TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(definitions "${path}" TARGET_DIRECTORY ${target} COMPILE_DEFINITIONS)
    get_source_file_property(options "${path}" TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
    get_source_file_property(includes "${path}" TARGET_DIRECTORY ${target} INCLUDE_DIRECTORIES)
    get_source_file_property(generated "${path}" TARGET_DIRECTORY ${target} GENERATED)
    if(skip OR definitions OR options OR includes OR generated)
      continue()
    endif()
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${path}" NORMALIZE inside)
    if(NOT inside)
      continue()
    endif()
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE relative)
    if(relative MATCHES "^([^/]+/(features|core)/[^/]+)/")
      set(key "${CMAKE_MATCH_1}")
    else()
      cmake_path(GET relative PARENT_PATH key)
    endif()
    string(MAKE_C_IDENTIFIER "${key}" key)
    if(NOT key IN_LIST keys)
      list(APPEND keys ${key})
      set(files_${key} "")
    endif()
    list(APPEND files_${key} "${path}")
  endforeach()

  # A group that is not packed is cut into batches of its own; the groups packed (single files
  # always, every smaller group with PACK) go whole into the open batch while it has room.
  list(SORT keys)
  set(names "")
  set(open "")
  set(open_count 0)
  foreach(key IN LISTS keys)
    list(SORT files_${key})
    list(LENGTH files_${key} count)
    if(count LESS MERIVANE_UNITY_BATCH_SIZE AND (unity_PACK OR count EQUAL 1))
      math(EXPR total "${open_count} + ${count}")
      if(open AND total GREATER MERIVANE_UNITY_BATCH_SIZE)
        list(APPEND names ${open})
        set(open "")
        set(open_count 0)
      endif()
      if(NOT open)
        set(open "${key}_0")
        set(batch_${open} "")
      endif()
      list(APPEND batch_${open} ${files_${key}})
      math(EXPR open_count "${open_count} + ${count}")
      continue()
    endif()
    set(index 0)
    foreach(path IN LISTS files_${key})
      math(EXPR n "${index} / ${MERIVANE_UNITY_BATCH_SIZE}")
      if(NOT "${key}_${n}" IN_LIST names)
        list(APPEND names "${key}_${n}")
        set(batch_${key}_${n} "")
      endif()
      list(APPEND batch_${key}_${n} "${path}")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  if(open)
    list(APPEND names ${open})
  endif()

  set(batch_dir "${binary_dir}/unity/${target}")
  set(batches "")
  foreach(name IN LISTS names)
    set(content "// Written by the build (cmake/build_speed.cmake): one batch of ${target}.\n")
    foreach(path IN LISTS batch_${name})
      cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${batch_dir}" OUTPUT_VARIABLE included)
      string(APPEND content "#include \"${included}\"\n")
    endforeach()
    set(file "${batch_dir}/${name}.cpp")
    set(old "")
    if(EXISTS "${file}")
      file(READ "${file}" old)
    endif()
    if(NOT old STREQUAL content)
      file(WRITE "${file}" "${content}")
    endif()
    list(APPEND batches "${file}")
    set_source_files_properties(${batch_${name}} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  endforeach()
  # Batches of an earlier configuration that are no longer part of the target.
  file(GLOB written "${batch_dir}/*.cpp")
  foreach(file IN LISTS written)
    if(NOT file IN_LIST batches)
      file(REMOVE "${file}")
    endif()
  endforeach()
  target_sources(${target} PRIVATE ${batches})
  # GCC tells of a class with a member of a type of an anonymous namespace only when the class is
  # not defined in the file it compiles, as in a header included by many files. In a batch every
  # file is included, so each class of a .cpp file that keeps a helper type of its own, and each
  # coroutine's frame, would be reported. Headers are still checked by the files compiled alone
  # and by the tests.
  set_source_files_properties(${batches} TARGET_DIRECTORY ${target} PROPERTIES
    COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

#   merivane_compile_alone(<target> <files...>)
# Leaves files (relative to this folder) out of the target's batches: files that define a helper of
# the same name as another file of their batch.
function(merivane_compile_alone target)
  foreach(file ${ARGN})
    set_source_files_properties(${file} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

#   merivane_link_with_lld()
# Links the programs made after it in the calling folder with lld when it is installed: every test
# program and tool holds the whole static libraries, and the default linker takes 20-40 s for each
# of them. The application itself keeps the default linker and its options.
find_program(MERIVANE_LLD ld.lld)
macro(merivane_link_with_lld)
  if(MERIVANE_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_link_options(-fuse-ld=lld)
  endif()
endmacro()
