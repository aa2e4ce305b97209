import Tavo 1.0

// The parameter-set page that does "save" on the USB stick.
ParamSetPage {
    action: "save"
    external: true
    level: MenuLevel.ParamSetSaveExternal
}
