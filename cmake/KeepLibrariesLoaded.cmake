# The sanitizer build's programs keep every shared library loaded until they
# end, so LeakSanitizer sees the libraries at exit (see
# tests/sanitize/KeepLibrariesLoaded.cpp). Call after every add_subdirectory.

set(VELMORA_KEEP_LOADED_SOURCE ${CMAKE_CURRENT_LIST_DIR}/../tests/sanitize/KeepLibrariesLoaded.cpp)

# Adds the replacement dlclose to each executable defined in `dir` and below.
# Exported explicitly: a program none of whose linked libraries calls dlclose
# would otherwise keep it out of its dynamic symbols, where the loaded
# libraries look it up.
function(velmora_keep_libraries_loaded dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE ${VELMORA_KEEP_LOADED_SOURCE})
      target_link_options(${target} PRIVATE -Wl,--export-dynamic-symbol=dlclose)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    velmora_keep_libraries_loaded(${subdir})
  endforeach()
endfunction()
