# A feature folder under src/features is two modules:
#  - its records: the files under domain/ (built into merivane_domain) and data/ (merivane_data);
#  - its screens: the files under actions/ (the write actions, merivane_data), documents/ (PDF,
#    merivane_pdf) and presentation/ (merivane_ui).
# The first line of each feature's CMakeLists.txt names the other features its modules include:
#   merivane_feature(<name> [RECORDS_USE <features...>] [SCREENS_USE <features...>])
# The records may include src/core and the records of the RECORDS_USE features; the screens may
# include src/core, the router's service, their own records and the records or screens of the
# SCREENS_USE features. The declaration stays on one line, so that
# `git grep -n "merivane_feature(" src/features` lists every feature with what it uses.
# The architecture tests (tests/architecture/feature_modules_test.cpp) read these lines from the
# sources and fail on an include they do not allow, on a name no include needs, on a cycle among
# the modules and on a file built into another library than its folder's; docs/feature-modules.md
# says how to read them. Here the names are checked for slips and recorded in global properties
# (MERIVANE_FEATURES, MERIVANE_FEATURE_<name>_RECORDS_USE, MERIVANE_FEATURE_<name>_SCREENS_USE).
function(merivane_feature name)
  cmake_parse_arguments(PARSE_ARGV 1 feature "" "" "RECORDS_USE;SCREENS_USE")
  if(feature_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "merivane_feature(${name}): '${feature_UNPARSED_ARGUMENTS}' is neither RECORDS_USE nor SCREENS_USE")
  endif()
  get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  if(NOT name STREQUAL folder)
    message(FATAL_ERROR "merivane_feature(${name}) is declared in the folder of ${folder}")
  endif()
  get_property(declared GLOBAL PROPERTY MERIVANE_FEATURES)
  if(name IN_LIST declared)
    message(FATAL_ERROR "merivane_feature(${name}) is declared twice")
  endif()
  foreach(used IN LISTS feature_RECORDS_USE feature_SCREENS_USE)
    if(used STREQUAL name OR NOT IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/../${used}")
      message(FATAL_ERROR "merivane_feature(${name}) uses '${used}', which is no other feature")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY MERIVANE_FEATURES ${name})
  set_property(GLOBAL PROPERTY MERIVANE_FEATURE_${name}_RECORDS_USE ${feature_RECORDS_USE})
  set_property(GLOBAL PROPERTY MERIVANE_FEATURE_${name}_SCREENS_USE ${feature_SCREENS_USE})
endfunction()
