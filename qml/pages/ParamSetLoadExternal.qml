import Tavo 1.0

// The parameter-set page that does "load" on the USB stick.
ParamSetPage {
    action: "load"
    external: true
    level: MenuLevel.ParamSetLoadExternal
}
