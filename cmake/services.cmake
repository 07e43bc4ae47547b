# The keys and ids that a store build gives its SDKs. Only the services layer sees them.
function(add_service_setting name description)
  set(MEWSOLEUM_${name} "" CACHE STRING "${description}")
  target_compile_definitions(services PRIVATE MEWSOLEUM_${name}="${MEWSOLEUM_${name}}")
endfunction()

add_service_setting(SOCIAL_APP_ID "The game's id at the social service")
add_service_setting(AD_SDK_KEY "The key of the advertising SDK")
add_service_setting(REWARDED_AD_UNIT "The id of the rewarded ad unit")
add_service_setting(ATTRIBUTION_DEV_KEY "The key of the attribution SDK")
add_service_setting(ATTRIBUTION_APP_ID "The game's id at the attribution service")
