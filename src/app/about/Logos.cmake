# The about box's two logos (light and dark theme): our own SVG pictures,
# rendered to 500 x 213 PNG at build time and compiled in as Qt resources.
set(logo_pngs)
foreach(theme Light Dark)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/logos/Logo${theme}.png)
  velmora_render_svg(${CMAKE_CURRENT_SOURCE_DIR}/about/Logo${theme}.svg ${png} 500 213)
  list(APPEND logo_pngs ${png})
endforeach()
velmora_png_resource(velmora_logos /velmora/about LOGO_RCC_CPP ${logo_pngs})
