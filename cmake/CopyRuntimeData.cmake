# Copies the runtime data (config/, ref_sample/, firmware/) beside the executables; a file is
# written only when its content differs. A rebuild never overwrites what the program wrote:
# the access code a user sets has a name of its own that is not shipped, and files the program
# writes under a shipped name (VALVE_USER_FILES) are copied only when they are missing.
# The build includes this file; tests run the same step with
#   cmake -DSOURCE_DIR=<source> -DDEST_DIR=<folder> -P CopyRuntimeData.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.16)
endif()

set(VALVE_RUNTIME_DIRS config ref_sample firmware)
set(VALVE_USER_FILES config/connection_option.json)

function(valve_copy_runtime_data source_dir dest_dir)
  set(depends)
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    # New files reach the build folder without a manual reconfigure.
    set(depends CONFIGURE_DEPENDS)
  endif()
  foreach(dir ${VALVE_RUNTIME_DIRS})
    file(GLOB_RECURSE files ${depends} RELATIVE ${source_dir} ${source_dir}/${dir}/*)
    foreach(f ${files})
      if(f IN_LIST VALVE_USER_FILES AND EXISTS ${dest_dir}/${f})
        continue()
      endif()
      configure_file(${source_dir}/${f} ${dest_dir}/${f} COPYONLY)
    endforeach()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT SOURCE_DIR OR NOT DEST_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<source> -DDEST_DIR=<folder> -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  valve_copy_runtime_data(${SOURCE_DIR} ${DEST_DIR})
endif()
