# Pictures of our own drawn as SVG, rendered to PNG at build time with
# rsvg-convert (Debian's librsvg2-bin) and compiled into the program as Qt
# resources: the application icon and the about box's logos.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Renders `svg` to `png` at width x height pixels.
function(velmora_render_svg svg png width height)
  get_filename_component(folder ${png} DIRECTORY)
  get_filename_component(name ${png} NAME)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} --width=${width} --height=${height} --format=png --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Rendering ${name} (${width} x ${height})"
    VERBATIM)
endfunction()

# Compiles the PNG files `pngs` (all in one folder) into a resource named
# `name` under the prefix `prefix`; `out` receives the C++ file to add to a
# target, whose code calls Q_INIT_RESOURCE(name) once.
function(velmora_png_resource name prefix out)
  set(pngs ${ARGN})
  list(GET pngs 0 first)
  get_filename_component(folder ${first} DIRECTORY)
  set(entries)
  foreach(png IN LISTS pngs)
    get_filename_component(file ${png} NAME)
    string(APPEND entries "    <file>${file}</file>\n")
  endforeach()
  file(CONFIGURE OUTPUT ${folder}/${name}.qrc CONTENT
    "<RCC>\n  <qresource prefix=\"${prefix}\">\n${entries}  </qresource>\n</RCC>\n")
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_${name}.cpp)
  add_custom_command(
    OUTPUT ${cpp}
    COMMAND Qt6::rcc --name ${name} --output ${cpp} ${folder}/${name}.qrc
    DEPENDS ${pngs} ${folder}/${name}.qrc
    COMMENT "Compiling the resource ${name}"
    VERBATIM)
  set(${out} ${cpp} PARENT_SCOPE)
endfunction()
