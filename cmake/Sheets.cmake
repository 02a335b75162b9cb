# match3_add_sheets(<target> <sheet>...) compiles each sheet into the target, as the module
# app/exported_data/<Table>.h and .cpp of the build tree. Sheets in a folder named stage_config go to
# app/export_stage_config/ instead.
function(match3_add_sheets target)
  if(MATCH3_SHEET_EXPORT)
    set(exporter "${MATCH3_SHEET_EXPORT}")
  elseif(CMAKE_CROSSCOMPILING)
    message(FATAL_ERROR "A cross build needs -DMATCH3_SHEET_EXPORT=<a sheet_export built for the host>")
  else()
    set(exporter sheet_export)
  endif()

  set(root "${CMAKE_CURRENT_BINARY_DIR}/generated")
  foreach(sheet IN LISTS ARGN)
    get_filename_component(table "${sheet}" NAME_WLE)
    set(folder exported_data)
    if(sheet MATCHES "/stage_config/[^/]+$")
      set(folder export_stage_config)
    endif()
    set(module "${root}/app/${folder}/${table}")
    add_custom_command(
      OUTPUT "${module}.cpp"
      BYPRODUCTS "${module}.h"
      COMMAND "${exporter}" "${sheet}" "${root}/app/${folder}"
              "CAMPAIGN_HOST=${CAMPAIGN_HOST}" "DOWNLOAD_HOST=${DOWNLOAD_HOST}"
      DEPENDS "${sheet}" "${exporter}"
      COMMENT "Exporting ${table}"
      VERBATIM)
    target_sources(${target} PRIVATE "${module}.cpp")
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
