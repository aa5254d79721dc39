# The about box's two logos (light and dark theme): our own SVG pictures,
# rendered to 500 x 213 PNG at build time and compiled in as Qt resources.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(LOGO_DIR ${CMAKE_CURRENT_BINARY_DIR}/logos)
set(logo_pngs)
foreach(theme Light Dark)
  set(png ${LOGO_DIR}/Logo${theme}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LOGO_DIR}
    COMMAND ${RSVG_CONVERT} --width=500 --height=213 --format=png --output=${png}
            ${CMAKE_CURRENT_SOURCE_DIR}/about/Logo${theme}.svg
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/about/Logo${theme}.svg
    COMMENT "Rendering the ${theme} logo"
    VERBATIM)
  list(APPEND logo_pngs ${png})
endforeach()
file(CONFIGURE OUTPUT ${LOGO_DIR}/logos.qrc CONTENT
  "<RCC>\n  <qresource prefix=\"/velmora/about\">\n    <file>LogoLight.png</file>\n    <file>LogoDark.png</file>\n  </qresource>\n</RCC>\n")
set(LOGO_RCC_CPP ${CMAKE_CURRENT_BINARY_DIR}/qrc_velmora_logos.cpp)
add_custom_command(
  OUTPUT ${LOGO_RCC_CPP}
  COMMAND Qt6::rcc --name velmora_logos --output ${LOGO_RCC_CPP} ${LOGO_DIR}/logos.qrc
  DEPENDS ${logo_pngs} ${LOGO_DIR}/logos.qrc
  COMMENT "Compiling the logo resource"
  VERBATIM)

